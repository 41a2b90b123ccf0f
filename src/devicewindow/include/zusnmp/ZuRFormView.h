#pragma once

#include <zusnmp/Export.h>

#include <QWidget>

class CAgentFrame;
class CPadDoc;
class QMenu;

enum class RequestKind { List = 0, Table = 1, Chart = 2, Form = 4 };

/// What the device window's toolbar and menus ask of the view in the selected tab.
enum class ViewCommand {
    Start = 34000,
    Stop = 34001,
    Clear = 34002,
    Settings = 34013,
    SaveToDisk = 33169, ///< Saves an event log; switches a chart's recording.
    FlushLog = 33170,
    Refresh = 33171,
    CloseTab = 33172,
    SnmpSet = 33173,
    Print = 33220,
    PrintScreen = 33221,
    CopyScreen = 33222,
    Export, ///< Saves a chart's values as comma-delimited text.
};

struct CommandState {
    bool enabled = false;
    bool checked = false;
};

/// The base of the views in a device window's tabs.
class ZUSNMP_EXPORT ZuRFormView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// The "/"-separated names from below the request-file root down to the request. Tabs are found by it.
    const QString& GetRequestPath() const { return m_requestPath; }
    void SetRequestPath(const QString& path) { m_requestPath = path; }

    /// Null outside a device window's tabs and dialogs. The document outlives the view.
    CPadDoc* GetDocument() const { return m_document; }
    void SetDocument(CPadDoc* document) { m_document = document; }

    /// The window of that document, or null.
    CAgentFrame* GetAgentFrame() const;

    virtual RequestKind GetKind() const = 0;

    /// Whether the request is polling or waiting for a reply.
    virtual bool IsRunning() const = 0;

    /// The device window closes, or its address has become known.
    virtual void StopRequest() = 0;
    virtual void RestartRequest() = 0;

    /// Closing the tab, and printing and copying the screen, are handled here; all else is left to the view.
    CommandState GetCommandState(ViewCommand command) const;

    /// Does nothing unless the command is enabled.
    void RunCommand(ViewCommand command);

    /// Adds an entry that runs the command and shows its state.
    QAction* AddCommand(QMenu& menu, const QString& text, ViewCommand command);

    /// Shows the context menu, if the view has one now.
    void ShowRequestViewMenu(const QPoint& globalPosition);

    /// The title of a printout.
    virtual QString GetCaption() const = 0;

signals:
    /// To be emitted whenever GetRequestCommandState() may answer differently.
    void CommandStatesChanged();
    void CloseRequested();

protected:
    virtual CommandState GetRequestCommandState(ViewCommand command) const = 0;
    virtual void RunRequestCommand(ViewCommand command) = 0;

    /// The context menu's entries, without the "Close Tab" that follows them in a tab.
    virtual void FillMenu(QMenu& menu) = 0;

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString m_requestPath;
    CPadDoc* m_document = nullptr;
};
