#pragma once

#include <QString>

#include <vector>

class zuStream;

/// A named number of an enumeration, or a variable of a trap.
class CMibEnum {
public:
    /// The value of every variable of a trap.
    static constexpr qint32 NoValue = -1;

    CMibEnum() = default;
    explicit CMibEnum(QString label, qint32 value = NoValue) : m_label(std::move(label)), m_value(value) {}

    bool operator==(const CMibEnum&) const = default;

    QString m_label;
    qint32 m_value = NoValue;
    QString m_oid; ///< Of a trap's variable, where the compiler could find it.
};

using CMibEnumArray = std::vector<CMibEnum>;

zuStream& operator<<(zuStream& stream, const CMibEnumArray& enums);
zuStream& operator>>(zuStream& stream, CMibEnumArray& enums);
