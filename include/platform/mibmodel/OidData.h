#pragma once

#include <platform/mibmodel/MibTypes.h>

#include <map>

/// What the loaded MIBs say about an OID.
class COidData {
public:
    bool m_matchTrap = false; ///< The OID's last element is to be the number of a trap.
    QString m_labelPath;
    QString m_oid;       ///< The part that definitions cover.
    QString m_remainder; ///< The part behind it.
    MibType m_type = MibType::None;
    MibAccess m_access = MibAccess::NotAccessible;
    QString m_typeText;
    QString m_accessText;
    QString m_description;
    std::map<qint32, QString> m_valueLabels;
};
