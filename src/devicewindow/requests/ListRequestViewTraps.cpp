#include <zusnmp/ListRequestView.h>

#include "core/AgentStore.h"
#include "devicewindow/DeviceTraps.h"
#include "devicewindow/requests/ListPane.h"
#include "mibcompiler/preload/ReceivedValues.h"
#include "model/requests/ReplyTexts.h"

#include <platform/widgets/ReportList.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/TrapEntry.h>

namespace {

/// An open window also knows its device by the address that its name resolved to.
QString NameOfDeviceAt(const QString& address, const QList<CAgentFrame*>& frames)
{
    if (!frames.empty())
        return frames.front()->GetDocument().GetAgentPath();
    const CAgentNode* device = FindAgentByAddress(address);
    return device ? device->m_name : QString();
}

} // namespace

void CListRequestView::ShowTrapResults(const SNMP_PACKET& trap)
{
    if (trap.errorStatus != SnmpError::NoError) {
        AddMessage(LogImage::TrapError, DescribeErrorReply(trap, [this](auto& oid) { return FindNodeByOid(oid); }));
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
    auto unclaimed = frames.empty() ? std::make_unique<CTrapEntry>(entry) : nullptr;
    PostSnmpEvent(SnmpEventSeverity, EventCode::TrapReceived, document ? document->GetAgentId() : NoAgentId, unclaimed,
                  text);
    if (document)
        document->AddLogLine(LogImage::Warning, text);
    else
        AddMessage(LogImage::Trap, QString("[%1] %2").arg(LogTimeText(), text), std::make_unique<CTrapEntry>(entry));
}

void CListRequestView::ShowV2Trap(const SNMP_PACKET& trap)
{
    AppendLogRow(new QTreeWidgetItem(QStringList{"V2-Trap"}));
    for (const SnmpVarBind& binding : trap.bindings) {
        QTreeWidgetItem* row = BindingRow(binding, nullptr);
        row->setText(int(BindingColumn::Value), ReceivedValueText(binding));
        AppendLogRow(row);
    }
}

CTrapNode* CListRequestView::AddTrapMessage(CTrapEntry& trap, const QString& source)
{
    const CAgentFrame* frame = GetAgentFrame();
    if (!frame)
        return nullptr;

    CTrapNode* definition = frame->FindTrapByOid(trap.m_strTrapOid);
    if (definition)
        CompleteTrap(trap, *definition);
    AddMessage(LogImage::Trap, QString("%1 from %2 at %3").arg(DescribeTrap(trap, definition), source, LogTimeText()),
               std::make_unique<CTrapEntry>(trap));
    return definition;
}
