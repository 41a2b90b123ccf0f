#pragma once

#include <platform/app/BaseChildFrame.h>
#include <zusnmp/Export.h>

#include <functional>
#include <memory>

class CMibTree;
class CPadView;
class QSplitter;
class QTreeWidgetItem;
class RememberedItems;

/// The window of the MIB editor: the compiled MIBs on the left, the device types on the right.
class ZUSNMP_EXPORT CPadFrame : public CBaseChildFrame {
public:
    CPadFrame();
    ~CPadFrame() override;

    /// The console's open editor, or null.
    static CPadFrame* OpenEditor();

    /// Brings the console's editor to the front, first opening it if there is none.
    static CPadFrame& ShowEditor();

    CPadView& MibView() const { return *m_mibView; }
    CPadView& RequestsView() const { return *m_requestsView; }
    CMibTree& GetMibTree() const;
    CMibTree& GetRequestsTree() const;

    /// Asks about open forms and unsaved device types.
    bool CanCloseRidIvedor();
    bool CanClose() override { return CanCloseRidIvedor(); }

    /// Selects a request of the device type at `fileName`, or the device type itself when the "/"-separated
    /// path is empty or leads nowhere. Null, after a message, when the editor does not list that file.
    QTreeWidgetItem* SelectRequestTree(const QString& fileName, const QString& requestPath);

protected:
    void OnClose() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Command = std::function<void(const CPadView&)>;
    using Rule = std::function<bool(const CPadView&)>;

    /// An action that runs a command of the active pane, and is enabled while its rule holds there.
    QAction* MakeCommand(const QString& icon, const QString& text, Command command, Rule rule = {});
    /// The same for a command of one of the pane's parts, and when it can run.
    template <typename Part>
    QAction* MakeCommand(const QString& icon, const QString& text, Part& (CPadView::*part)() const,
                         void (Part::*command)(), bool (Part::*rule)() const = nullptr);
    void CreateCommands();
    QMenu* CreateEditMenu(QAction* remove);
    void UpdateCommands();
    void SetActiveView(CPadView* view);
    void AddModelFiles();
    void OnPrintCurrentScreen();
    void OnPrintCurrentScreenToClipboard();
    void RestoreSplit();

    std::unique_ptr<RememberedItems> m_remembered; ///< Those of both panes.
    QSplitter* m_splitter;
    CPadView* m_mibView;
    CPadView* m_requestsView;
    CPadView* m_activeView;
    QList<std::pair<QAction*, Rule>> m_rules;
    QAction* m_addRequest = nullptr;
    QAction* m_lock = nullptr;
    bool m_splitRestored = false;
};
