/*
 * Drives a console that runs inside the test's process. The functions look up items in its device
 * tree, send the signal or event that a user's action would cause, and then fetch the frame or tab
 * that should have come of it. A missing result becomes an exception, so a test stops where the
 * cause is.
 */
#include "support/RunningConsole.h"

#include "console/EventList.h"
#include "core/AgentStore.h"
#include "support/SnmpPeers.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/app/Settings.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/DeviceTree.h>

#include <QApplication>
#include <QContextMenuEvent>

namespace {

template <typename T>
T& Required(T* found, const QString& failure)
{
    if (!found)
        throw std::runtime_error(failure.toStdString());
    return *found;
}

} // namespace

RunningConsole::RunningConsole(quint16 agentPort)
{
    // Both ports are set before the console is made, so that it starts with them.
    Settings::AgentPort.Set(agentPort);
    Settings::TrapPort.Set(FreePort());
    m_console.emplace();
}

quint16 RunningConsole::FreePort()
{
    return FreeUdpPort();
}

void RunningConsole::Restart()
{
    if (!Window().close())
        throw std::runtime_error("the console refused to close");
    // The order matters: the old console goes before the registry is closed, and the new one comes
    // after, so that it does not start from values read earlier.
    m_console.reset();
    Registry::Close();
    m_console.emplace();
}

CAgentNode& RunningConsole::AddDevice(const QString& name, const QString& deviceType,
                                      const CSnmpCredentialElement& credential)
{
    const QTreeWidgetItem* item =
        OnTreeAgent_AddDiscoveredAgent(Tree(), {.Address = Loopback, .SysName = name, .Credential = credential});
    CAgentNode& device = Required(GetAgentOfItem(item), "not added: " + name);
    device.m_deviceType = deviceType;
    // The type is put on the node after the device was added, so it needs a save of its own.
    SaveAgentNode(device);
    return device;
}

QTreeWidgetItem& RunningConsole::Item(const QString& device, const QString& path)
{
    // Item("Router", "Lists/System") walks from the root's text to "Router", "Lists" and "System".
    // Splitting an empty path would give one empty part; skipping it leaves the device's own item.
    return ItemAt(Tree(), QStringList{Tree().Root().text(0), device} + path.split('/', Qt::SkipEmptyParts));
}

CAgentFrame& RunningConsole::OpenDevice(const QString& name)
{
    QTreeWidgetItem& item = Item(name);
    emit Tree().itemActivated(&item, 0);
    return Required(GetSnmpAgentFrame(GetAgentOfItem(&item)->m_id), "not opened: " + name);
}

ZuRFormView& RunningConsole::RunRequest(const QString& device, const QString& path)
{
    // The device is opened first, because the tab is then looked up in its frame's document, by
    // the same path as the item.
    const CAgentFrame& frame = OpenDevice(device);
    emit Tree().itemActivated(&Item(device, path), 0);
    return Required(frame.GetDocument().FindTab(path), "no tab for " + path);
}

void RunningConsole::ChooseFromMenuOf(QTreeWidgetItem& item, const QString& entry)
{
    // Scrolled first, because the rectangle is in the viewport's coordinates and would lie outside
    // it for an item out of view.
    Tree().scrollToItem(&item);
    const QPoint position = Tree().visualItemRect(&item).center();
    // Arranged before the event is sent, since the menu opens while sendEvent() is still running.
    ChooseFromNextMenu(entry);
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, Tree().viewport()->mapToGlobal(position));
    QApplication::sendEvent(Tree().viewport(), &event);
}

QStringList RunningConsole::Events()
{
    QApplication::sendPostedEvents(&Window());
    EventModel& model = Window().Events().Model();
    model.Flush();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << *model.RecordAt(row).text;
    return texts;
}

bool RunningConsole::WaitForEvent(const QString& part)
{
    // The whole log is read anew at each try, so an event that came before the call counts too.
    return WaitUntil([&] { return !Events().filter(part).isEmpty(); });
}
