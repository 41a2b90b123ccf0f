/*
 * Turns received traps into log rows and events. ShowTrapResults first hands a trap to each open
 * device window at its source address, or completes it from the pre-loaded MIBs when there is
 * none, and only then words the text, posts the event and logs it. AddTrapMessage logs a trap with
 * the definition that the window's frame finds by its OID. ShowV2Trap just lists the bindings, one
 * row each, below a heading row.
 */
#include <zusnmp/EventLogView.h>

#include "core/AgentStore.h"
#include "devicewindow/DeviceTraps.h"
#include "mibcompiler/preload/ReceivedValues.h"
#include "model/requests/ReplyTexts.h"

#include <platform/widgets/ReportList.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/TrapEntry.h>

namespace {

/// An open window also knows its device by the address that its name resolved to.
QString NameOfDeviceAt(const QString& address, const QList<CAgentFrame*>& frames)
{
    // With several windows at one address, the first one gives the name. With neither a window nor
    // a stored device, the name is empty.
    if (!frames.empty())
        return frames.front()->GetDocument().GetAgentPath();
    const CAgentNode* device = FindAgentByAddress(address);
    return device ? device->m_name : QString();
}

/// The row of a binding of a v2 trap, whose object is never known in the log: its value is shown by the syntax that
/// the pre-loaded MIBs give it.
QTreeWidgetItem* TrapBindingRow(const SnmpVarBind& binding)
{
    using Column = CEventLogView::Column;
    auto* row = new QTreeWidgetItem;
    row->setText(int(Column::Line), CSnmp::OidToString(binding.name));
    row->setText(int(Column::Type), CSnmp::ValueTypeToString(binding.value.Type()));
    row->setText(int(Column::Value), ReceivedValueText(binding));
    return row;
}

} // namespace

void CEventLogView::ShowTrapResults(const SNMP_PACKET& trap)
{
    // An error reply has no trap to describe, so it ends here as a single message, without an
    // event.
    if (trap.errorStatus != SnmpError::NoError) {
        AddMessage(LogImage::TrapError, DescribeErrorReply(trap));
        return;
    }

    const QString source = Ipv4ToString(trap.peer.address);
    CTrapEntry entry = CTrapEntry::FromPacket(trap);
    const auto frames = FindAgentFrames(source);
    for (CAgentFrame* frame : frames)
        frame->AddTrapMessage(entry, source);
    if (frames.empty())
        CompleteFromPreloadedMibs(entry);

    const CPadDoc* document = GetDocument();
    const QString device = document ? document->GetAgentPath() : NameOfDeviceAt(source, frames);
    const QString text = QString("%1 from \"%2\" (%3)").arg(DescribeTrap(entry), device, source);
    // The event carries a copy of the entry only when no device window took the trap, and null
    // otherwise.
    auto unclaimed = frames.empty() ? std::make_unique<CTrapEntry>(entry) : nullptr;
    PostSnmpEvent(SnmpEventSeverity, EventCode::TrapReceived, document ? document->GetAgentId() : NoAgentId, unclaimed,
                  text);
    if (document)
        document->AddLogLine(LogImage::Warning, text);
    else
        AddMessage(LogImage::Trap, QString("[%1] %2").arg(LogTimeText(), text), std::make_unique<CTrapEntry>(entry));
}

void CEventLogView::ShowV2Trap(const SNMP_PACKET& trap)
{
    AppendLogRow(new QTreeWidgetItem(QStringList{"V2-Trap"}));
    for (const SnmpVarBind& binding : trap.bindings)
        AppendLogRow(TrapBindingRow(binding));
}

CTrapNode* CEventLogView::AddTrapMessage(CTrapEntry& trap, const QString& source)
{
    const CAgentFrame* frame = GetAgentFrame();
    // Without a frame nothing is logged, and the caller gets the same null as for an OID that has
    // no definition.
    if (!frame)
        return nullptr;

    CTrapNode* definition = frame->FindTrapByOid(trap.m_strTrapOid);
    // This changes the caller's entry too. It has to come before the text and the row's copy are
    // made, or both would lack what the definition adds.
    if (definition)
        CompleteTrap(trap, *definition);
    AddMessage(LogImage::Trap, QString("%1 from %2 at %3").arg(DescribeTrap(trap, definition), source, LogTimeText()),
               std::make_unique<CTrapEntry>(trap));
    return definition;
}
