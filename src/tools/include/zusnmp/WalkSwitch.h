#pragma once

#include <zusnmp/Export.h>
#include <zusnmp/WalkSwitchProfile.h>

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class BridgeWalk;
class CMyNotifyWnd;
class LTreeNode;
class TableTextWalk;
struct SnmpFailure;

using MacAddress = std::array<quint8, 6>;

/// "00:1b:2c:0a:0b:0c"
ZUSNMP_EXPORT QString MacToString(const MacAddress& mac);

/// A station, and the interface on which the switch has learnt it.
struct IfIndexToHWEntry {
    quint32 ifIndex = 0;
    MacAddress mac{};
    std::array<quint8, 6> padding{};

    auto operator<=>(const IfIndexToHWEntry&) const = default;
};
static_assert(sizeof(IfIndexToHWEntry) == 16);

struct IfIndexToNameEntry {
    quint32 ifIndex = 0;
    std::array<char, 92> ifDescr{}; ///< UTF-8, always terminated.
};
static_assert(sizeof(IfIndexToNameEntry) == 96);

/// Both are sorted by ifIndex.
using IfIndexToHWStruct = std::vector<IfIndexToHWEntry>;
using IfIndexToNameStruct = std::vector<IfIndexToNameEntry>;

/// Finds out from a switch's bridge tables which stations sit on which interface or, in table mode, reads all rows of
/// a table request.
///
/// It lives on the interface thread, and sends one GETNEXT at a time through CSnmp::m_pSnmpManager. Start it with
/// WalkSwitch(), then poll m_nProgress and FinishedOK().
class ZUSNMP_EXPORT CWalkSwitch {
public:
    /// The values of m_nProgress at the end of a walk. Until then it rises from 0 and stays below MaxProgress.
    enum Code {
        Completed = 1001,
        TimedOut = -1,
        NoEngine = -3,
        NoForwardingTable = -5,
        NoPortTable = -6, ///< What was collected until then is in the result.
        NoInterfaceNames = -7,
        VlanTableError = -8,
        TableError = -10,
        TooManyRows = -11,
    };
    static constexpr int MaxProgress = 1000;

    CWalkSwitch();
    CWalkSwitch(const CWalkSwitch&) = delete;
    CWalkSwitch& operator=(const CWalkSwitch&) = delete;
    ~CWalkSwitch();

    /// Walks the stored switch of that name or, in table mode, m_pTableRequest at m_Profile, for which the name does
    /// not count. False when the walk did not start; m_strError tells why.
    bool WalkSwitch(const QString& profileName);

    /// Stops the walk and drops its stations and names. The rows of table mode stay until the next table walk.
    void Cancel();

    /// Whether the walk is over: completed, failed or cancelled.
    bool FinishedOK() const { return m_finished; }

    /// What a switch walk under way reads now ("the forwarding table in VLAN 20"); empty for any other.
    QString DescribePass() const;

    /// Stores the profile, in the place of one of the same name, and makes it m_Profile.
    [[nodiscard]] bool UpdateProfile(const CWalkSwitchProfile& profile);

    IfIndexToHWStruct GetIfIndexToHWStruct() const;
    IfIndexToNameStruct GetIfIndexToNameStruct() const;

    CWalkSwitchProfile m_Profile;
    int m_nProgress = 0;
    QString m_strError; ///< May be empty after a failure that its code tells all about.

    bool m_bTableMode = false;
    const LTreeNode* m_pTableRequest = nullptr; ///< Its objects are the columns. Only read by WalkSwitch().
    QStringList m_arrColumnOids;
    QStringList m_arrColumnLabels;

    /// One text for each column, "---" where the row has none. A completed walk ends with a row of nothing else.
    QList<QStringList> m_arrRows;

private:
    bool PrepareSwitchWalk(const QString& profileName);
    bool PrepareTableWalk();
    bool Connect();
    bool Refuse(const QString& reason);
    void SendNextRequest();
    void OnSnmpReply(const SNMP_PACKET& reply);
    void OnSnmpTimeout(const SnmpFailure& failure);
    void GetMoreTable(const SNMP_PACKET& reply);
    void SetCode(int code);

    std::unique_ptr<CMyNotifyWnd> m_notifyWnd;
    std::unique_ptr<BridgeWalk> m_bridge; ///< A walk has this or m_table.
    std::unique_ptr<TableTextWalk> m_table;
    bool m_finished = false;
};
