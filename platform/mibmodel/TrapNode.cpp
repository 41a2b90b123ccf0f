/*
 * Saves and loads a trap as a versioned record and builds its display text and lookup key.
 */
#include <platform/mibmodel/TrapNode.h>

#include "mibmodel/Record.h"

namespace {

constexpr auto TrapNodeFields = [](auto& trap, auto visit) {
    visit(trap.m_name, trap.m_specific, trap.m_enterpriseOid, trap.m_enterpriseName, trap.m_description,
          trap.m_reference, trap.m_variables, trap.m_alarmResponse);
};

} // namespace

QString CTrapNode::Format() const
{
    // Number 6 with name "x" gives "6 - x", a form that SortsAsNumber() accepts.
    return QString::number(m_specific) + " - " + m_name;
}

QString CTrapNode::MakeKey(const QString& enterpriseOid, quint32 specific)
{
    return enterpriseOid + '.' + QString::number(specific);
}

bool CTrapNode::Load(zuStream& stream)
{
    return Record::Load(stream, *this, TrapNodeFields);
}

void CTrapNode::Save(zuStream& stream) const
{
    Record::Save(stream, *this, TrapNodeFields);
}
