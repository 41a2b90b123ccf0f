/*
 * Handles the commands and the context menu that request views have in common. Closing, printing
 * and copying are decided and run here, while other commands go to the derived view's state and
 * run methods. Menu entries take their enabled state from the same query that is asked again when
 * a command runs.
 */
#include <zusnmp/ZuRFormView.h>

#include <platform/widgets/Printing.h>
#include <zusnmp/PadDoc.h>

#include <QContextMenuEvent>
#include <QMenu>

CAgentFrame* ZuRFormView::GetAgentFrame() const
{
    return m_document ? m_document->GetFrame() : nullptr;
}

CommandState ZuRFormView::GetCommandState(ViewCommand command) const
{
    // Only the view that the document holds as the tab of this request path can be closed as a
    // tab.
    if (command == ViewCommand::CloseTab)
        return {.enabled = m_document && m_document->FindTab(m_requestPath) == this};
    if (command == ViewCommand::PrintScreen || command == ViewCommand::CopyScreen)
        return {.enabled = true};
    return GetRequestCommandState(command);
}

void ZuRFormView::RunCommand(ViewCommand command)
{
    // Repeated here because a command can come from elsewhere than a menu entry, or its state may
    // have changed since.
    if (!GetCommandState(command).enabled)
        return;

    if (command == ViewCommand::CloseTab)
        emit CloseRequested();
    else if (command == ViewCommand::PrintScreen)
        PrintWindow(this, GetCaption());
    else if (command == ViewCommand::CopyScreen)
        CopyToClipboard(this);
    else
        RunRequestCommand(command);
    emit CommandStatesChanged();
}

QAction* ZuRFormView::AddCommand(QMenu& menu, const QString& text, ViewCommand command)
{
    QAction* action = menu.addAction(text, this, [this, command] { RunCommand(command); });
    action->setEnabled(GetCommandState(command).enabled);
    return action;
}

void ZuRFormView::ShowRequestViewMenu(const QPoint& globalPosition)
{
    auto menu = std::make_unique<QMenu>(this);
    FillMenu(*menu);
    if (GetCommandState(ViewCommand::CloseTab).enabled) {
        menu->addSeparator();
        AddCommand(*menu, "Close Tab", ViewCommand::CloseTab);
    }
    if (menu->isEmpty())
        return;

    // Not exec(): "Close Tab" ends this view, and the menu with it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup() returns at once, so the menu must outlive this function; it deletes itself when it
    // closes.
    menu.release()->popup(globalPosition);
}

void ZuRFormView::contextMenuEvent(QContextMenuEvent* event)
{
    ShowRequestViewMenu(event->globalPos());
}
