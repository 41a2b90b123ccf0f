#pragma once

#include <platform/app/Settings.h>
#include <platform/system/UserEvent.h>

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <mutex>

class CBaseChildFrame;
class CSmtpManager;
class QMdiArea;
class QMimeData;
class QTreeWidget;
class QWidget;

/// Sent to the main window before a tree shows a tip. The window sets the payload: whether tips are wanted.
using InfoTipQueryEvent = UserEvent<2361, bool>;

/// Posted to the main window: why a page could not be sent.
using PagerFailureEvent = UserEvent<112, QString>;

/// The console as a module sees it; its options are in Settings.h. It exists without a console too: there is
/// then no main window and no mail, and frames are windows of their own.
///
/// PostToMainWindow(), PageMessage() and the folders may be used from any thread, the rest from the interface thread.
/// What shows nothing is in the platform's base; Attach() and the frames come with the widgets.
class ZuCWinApp {
public:
    /// What the console lends for as long as it runs. Any of them may be null.
    struct Host {
        QWidget* mainWindow = nullptr;
        QMdiArea* mdiArea = nullptr;
        QTreeWidget* deviceTree = nullptr;
        CSmtpManager* smtpManager = nullptr;
    };

    /// Makes a frame of one kind, not yet shown.
    using DocTemplate = std::function<CBaseChildFrame*()>;

    enum class ClipboardFormat { FormControls };

    static ZuCWinApp& Get();

    void Attach(const Host& host);
    void Detach() { Attach({}); }

    QWidget* MainWindow() const { return m_host.mainWindow; }
    QMdiArea* MdiArea() const { return m_host.mdiArea; }
    QTreeWidget* DeviceTree() const { return m_host.deviceTree; }
    CSmtpManager* SmtpManager() const { return m_host.smtpManager; }

    /// Posts the event that `make` returns. Without a main window `make` is not called and the result is false.
    bool PostToMainWindow(const std::function<QEvent*()>& make);

    /// Asks the main window; true without one.
    bool AreInfoTipsOn() const;

    /// Puts a new frame into the MDI area, still hidden, so that its placement can be restored. It deletes itself
    /// when it is closed; at shut-down the console deletes it without closing it.
    void AddFrame(CBaseChildFrame* frame) const;

    /// AddFrame() if that is still to do, then CBaseChildFrame::ActivateFrame().
    void ShowFrame(CBaseChildFrame* frame) const;

    CBaseChildFrame* ActiveFrame() const;

    /// The device windows, in the order of their opening. One that is deleted leaves the list by itself.
    QList<CBaseChildFrame*> AgentFrames() const;
    void AddAgentFrame(CBaseChildFrame* frame);
    void RemoveAgentFrame(const CBaseChildFrame* frame);

    static QString GetDefSnmpPath();

    /// Where the pictures of forms lie.
    static QString GetBitmapPath();

    /// Runs the pager command with the text. A failure is also reported to the main window.
    bool PageMessage(const QString& text);

    /// For QClipboard::setMimeData(), which takes it over.
    static QMimeData* BuildClipboardData(const QByteArray& data, ClipboardFormat format);
    static bool IsClipboardDataAvailable(ClipboardFormat format);

    /// Empty when the clipboard holds nothing of that format. Any program may have put it there.
    static QByteArray ClipboardPaste(ClipboardFormat format);
    static void EmptyClipboardFormat(ClipboardFormat format);

    /// The open MIB editor, a CPadFrame.
    QPointer<CBaseChildFrame> m_editorFrame;

    DocTemplate m_walkTemplate;
    DocTemplate m_discoveryTemplate;

private:
    ZuCWinApp() = default;

    std::mutex m_hostMutex; ///< Keeps the main window from going while another thread posts to it.
    Host m_host;
    QObject* m_mainWindowEvents = nullptr; ///< The main window, as what receives the events posted to it.
    QList<QPointer<CBaseChildFrame>> m_agentFrames;
};
