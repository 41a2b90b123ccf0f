/*
 * Runs a walk from its start to its final code, either over a switch's bridge tables or over one
 * table as text. WalkSwitch clears the old walk, prepares m_bridge or m_table, connects, and sends
 * the first request. From then on the listener set in Connect drives it: each outcome updates the
 * code, and the next request goes out unless SetCode has marked the walk finished. The results are
 * read from the same objects, so they last until the next Cancel.
 */
#include <zusnmp/WalkSwitch.h>

#include "core/WalkLimit.h"
#include "model/requests/ReplyTexts.h"
#include "tools/switchwalk/BridgeWalk.h"
#include "tools/switchwalk/MyNotifyWnd.h"
#include "tools/switchwalk/SwitchProfiles.h"
#include "tools/switchwalk/TableTextWalk.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/mibmodel/MibNode.h>

#include <algorithm>

namespace {

// Reading stops at the first child that is not a MIB node, so columns after such a child are not
// walked.
CMibNodeArray ColumnsOf(const LTreeNode& request)
{
    CMibNodeArray columns;
    for (const auto& child : request.m_children) {
        const auto* column = child->Data<CMibNode>();
        if (!column)
            break;
        columns.push_back(*column);
    }
    return columns;
}

/// A name that is too long is cut between two characters.
IfIndexToNameEntry NameEntry(quint32 ifIndex, const QString& name)
{
    IfIndexToNameEntry entry{ifIndex};
    const QByteArray bytes = name.toUtf8();
    // One byte is kept back for the closing zero.
    qsizetype length = std::min(bytes.size(), qsizetype(entry.ifDescr.size()) - 1);
    // Bytes of the form 10xxxxxx continue a UTF-8 character. With room for 3 bytes, "abé" (61 62
    // C3 A9) would be cut before A9, so the length drops to 2 and "ab" remains. A name that fits
    // is not touched.
    while (length < bytes.size() && (bytes[length] & 0xC0) == 0x80)
        --length;
    std::copy_n(bytes.begin(), length, entry.ifDescr.begin());
    return entry;
}

} // namespace

QString MacToString(const MacAddress& mac)
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

CWalkSwitch::CWalkSwitch() = default;
CWalkSwitch::~CWalkSwitch() = default;

bool CWalkSwitch::WalkSwitch(const QString& profileName)
{
    // Must come first, so that an outcome of the old walk cannot reach the new one.
    Cancel();
    m_finished = false;
    if (!(m_bTableMode ? PrepareTableWalk() : PrepareSwitchWalk(profileName)) || !Connect())
        return false;
    // A true result means that the walk has begun; its outcome comes later through the listener.
    SendNextRequest();
    return true;
}

void CWalkSwitch::Cancel()
{
    // The window goes first, since its listener uses the two walks deleted next.
    m_notifyWnd.reset();
    m_bridge.reset();
    m_table.reset();
    m_nProgress = 0;
    m_strError.clear();
    m_finished = true;
}

QString CWalkSwitch::DescribePass() const
{
    return m_bridge && !m_finished ? m_bridge->DescribePass() : QString();
}

bool CWalkSwitch::UpdateProfile(const CWalkSwitchProfile& profile)
{
    // The file comes first: if it cannot be written, the profile in memory stays as it was.
    if (!SwitchProfiles().SaveProfileToFile(profile, profile.m_name, profile.m_name))
        return false;
    m_Profile = profile;
    return true;
}

IfIndexToHWStruct CWalkSwitch::GetIfIndexToHWStruct() const
{
    return m_bridge ? IfIndexToHWStruct(m_bridge->Stations().begin(), m_bridge->Stations().end()) : IfIndexToHWStruct();
}

IfIndexToNameStruct CWalkSwitch::GetIfIndexToNameStruct() const
{
    IfIndexToNameStruct names;
    if (m_bridge) {
        for (const auto& [ifIndex, name] : m_bridge->Names())
            names.push_back(NameEntry(ifIndex, name));
    }
    return names;
}

bool CWalkSwitch::PrepareSwitchWalk(const QString& profileName)
{
    const auto profile = SwitchProfiles().LoadProfile<CWalkSwitchProfile>(profileName);
    if (!profile)
        return Refuse(QString("The switch \"%1\" is not in the list.").arg(profileName));
    m_Profile = *profile;

    // Such a community already names the one VLAN that is wanted.
    const auto vlans = m_Profile.m_community.contains('@') ? BridgeWalk::Vlans::Skip : BridgeWalk::Vlans::Find;
    m_bridge = std::make_unique<BridgeWalk>(vlans, MaxWalkRows);
    // Not always 0: a walk that skips the VLAN table starts further on.
    m_nProgress = m_bridge->Code();
    return true;
}

// No profile is loaded in this mode; Connect uses m_Profile as it stands.
bool CWalkSwitch::PrepareTableWalk()
{
    // Cleared before the check, so a refused walk does not leave the previous table behind.
    m_arrColumnOids.clear();
    m_arrColumnLabels.clear();
    m_arrRows.clear();

    const CMibNodeArray columns = m_pTableRequest ? ColumnsOf(*m_pTableRequest) : CMibNodeArray();
    if (columns.empty())
        return Refuse("The table has no columns.");
    for (const CMibNode& column : columns) {
        m_arrColumnOids << column.m_oid;
        m_arrColumnLabels << column.m_label;
    }
    m_table = std::make_unique<TableTextWalk>(columns);
    return true;
}

bool CWalkSwitch::Connect()
{
    if (!CSnmp::m_pSnmpManager) {
        // This refusal also sets a code; the others below leave just the error text.
        SetCode(NoEngine);
        return Refuse("No SNMP socket");
    }
    const std::optional<quint32> address = ParseAgentAddress(m_Profile.m_address);
    if (!address)
        return Refuse("Invalid network device address: " + m_Profile.m_address);
    // Version 3 does not send the community, so its length does not matter there. The length is
    // measured in UTF-8 bytes, the form in which it is sent.
    if (m_Profile.m_version != SnmpVersion::V3 &&
        m_Profile.m_community.toUtf8().size() > CMyNotifyWnd::MaxCommunityLength)
        return Refuse(QString("The community is longer than %1 characters.").arg(CMyNotifyWnd::MaxCommunityLength));

    m_notifyWnd = std::make_unique<CMyNotifyWnd>(m_Profile, *address, [this](const CSnmp::Outcome& outcome) {
        if (const auto* reply = std::get_if<SNMP_PACKET>(&outcome))
            OnSnmpReply(*reply);
        else
            OnSnmpTimeout(std::get<SnmpFailure>(outcome));
        // The next request waits for the outcome of the last one, so one at most is under way. A
        // table that has to ask again comes through here as well.
        if (!m_finished)
            SendNextRequest();
    });
    return true;
}

bool CWalkSwitch::Refuse(const QString& reason)
{
    m_strError = reason;
    return false;
}

void CWalkSwitch::SendNextRequest()
{
    if (m_table)
        m_notifyWnd->GetNext(m_table->BuildBindings(), {});
    else
        m_notifyWnd->GetNext({{m_bridge->Position()}}, m_bridge->Vlan());
}

void CWalkSwitch::OnSnmpReply(const SNMP_PACKET& reply)
{
    if (m_table) {
        GetMoreTable(reply);
    } else {
        m_bridge->GetMore(reply);
        SetCode(m_bridge->Code());
    }
    // Needs the code set just above. A negative code says that the walk failed, and the text is
    // added only if an error reply caused it, not the mere end of the MIB.
    if (m_nProgress < 0 && reply.errorStatus != SnmpError::NoError && !TableWalk::IsEndOfMib(reply))
        m_strError = "The device answered " + DescribeErrorReply(reply) + '.';
}

void CWalkSwitch::OnSnmpTimeout(const SnmpFailure& failure)
{
    // The bridge walk may go on with another VLAN; its code is then still progress and the
    // listener sends the next request. A table walk has no such alternative and ends at once.
    if (m_bridge)
        m_bridge->OnTimeout();
    SetCode(m_bridge ? m_bridge->Code() : TimedOut);
    if (m_nProgress == TimedOut) {
        // Names read before the timeout are dropped too, so both result getters return empty
        // lists.
        m_bridge.reset();
        m_strError = failure.Explanation();
    }
}

void CWalkSwitch::GetMoreTable(const SNMP_PACKET& reply)
{
    using Step = TableTextWalk::Step;
    const auto [step, cells] = m_table->GetMoreTable(reply);
    // The end adds a closing row of NoCell texts, so a table without rows still yields one.
    if (step == Step::Row || step == Step::End)
        m_arrRows << cells;

    if (step == Step::End) {
        SetCode(Completed);
    } else if (step == Step::Error) {
        SetCode(TableError);
    } else if (step == Step::RowLimit) {
        SetCode(TooManyRows);
        m_strError = QString("The walk %1: the device's replies did not come to an end.")
                         .arg(DescribeWalkBound(m_table->Bound(), m_arrRows.size()));
    }
}

// Negative codes are failures and Completed is success; both end the walk, and other values are
// progress.
void CWalkSwitch::SetCode(int code)
{
    m_nProgress = code;
    m_finished = code < 0 || code == Completed;
}
