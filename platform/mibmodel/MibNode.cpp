/*
 * Formats, compares and searches MIB nodes by label and OID. GetFullLabel and GetFullOid build on
 * IsVarIndex, which tells whether a column's index is still open, and the array search relies on
 * GetFullOid.
 */
#include <platform/mibmodel/MibNode.h>

#include "mibmodel/Record.h"

#include <QList>

#include <algorithm>

namespace {

constexpr auto MibNodeFields = [](auto& node, auto visit) {
    visit(node.m_label, node.m_subId, node.m_type, node.m_access, node.m_oid, node.m_instance, node.m_convention,
          node.m_description, node.m_enums, node.m_tableColumn, node.m_absolute, node.m_scalar);
};

// An element that is no number counts as 0, and empty ones are skipped.
std::vector<quint64> NumbersOf(const QString& dotted)
{
    std::vector<quint64> numbers;
    for (const QStringView element : QStringView(dotted).split(u'.', Qt::SkipEmptyParts))
        numbers.push_back(element.toULongLong());
    return numbers;
}

} // namespace

CMibNode::CMibNode(QString label, quint32 subId, MibType type, MibAccess access)
    : m_label(std::move(label)), m_subId(subId), m_type(type), m_access(access)
{}

QString CMibNode::Format() const
{
    // A label with a dot follows the whole OID if there is one; others follow m_subId, as in "2 -
    // ifDescr[i]".
    const bool showOid = !m_oid.isEmpty() && (m_label.isEmpty() || m_label.contains(u'.'));
    const QString number = showOid ? m_oid : QString::number(m_subId);
    return m_label.isEmpty() ? number : number + " - " + GetFullLabel();
}

QString CMibNode::GetFullLabel() const
{
    if (IsVarIndex())
        return m_label + '[' + GetVarIndex() + ']';
    return m_instance.isEmpty() ? m_label : m_label + '[' + m_instance + ']';
}

QString CMibNode::GetFullOid() const
{
    // An open index has no number to append, so the OID stays that of the column.
    if (IsVarIndex() || m_type == MibType::Table || m_type == MibType::TableEntry)
        return m_oid;
    if (!m_instance.isEmpty())
        return m_oid + '.' + m_instance;
    return m_scalar ? m_oid + ".0" : m_oid;
}

bool CMibNode::IsVarIndex() const
{
    // An index that is missing or starts with a letter counts as a variable, as in ifDescr[i];
    // ifDescr[3] is fixed.
    return m_tableColumn && m_type != MibType::TableEntry && (m_instance.isEmpty() || m_instance.front().isLetter());
}

QString CMibNode::GetVarIndex() const
{
    if (!IsVarIndex())
        return {};
    return m_instance.isEmpty() ? QStringLiteral("i") : m_instance;
}

int CMibNode::CompareOid(const CMibNode& other) const
{
    const auto key = [](const CMibNode& node) { return std::pair(NumbersOf(node.m_oid), NumbersOf(node.m_instance)); };
    // Numbers, not text, are compared, so 1.3.9 comes before 1.3.10; the instance decides when the
    // OIDs are equal.
    const auto order = key(*this) <=> key(other);
    return std::is_gt(order) - std::is_lt(order);
}

QString CMibNode::GetValueLabel(const QString& value) const
{
    bool isNumber = false;
    // Text that is no number converts to 0 and might find an entry, hence the check of isNumber
    // below.
    const auto found = std::ranges::find(m_enums, value.toInt(&isNumber), &CMibEnum::m_value);
    // The enumeration of a bit string names its bits, not its values.
    return isNumber && m_type != MibType::Bits && found != m_enums.end() ? found->m_label : QString();
}

QString CMibNode::ValueToLabel(const QString& value) const
{
    const QString label = GetValueLabel(value);
    return label.isEmpty() ? value : label;
}

std::optional<qint32> CMibNode::LabelToValue(const QString& label) const
{
    const auto found = std::ranges::find(m_enums, label, &CMibEnum::m_label);
    return found == m_enums.end() ? std::nullopt : std::optional(found->m_value);
}

bool CMibNode::Load(zuStream& stream)
{
    return Record::Load(stream, *this, MibNodeFields);
}

void CMibNode::Save(zuStream& stream) const
{
    Record::Save(stream, *this, MibNodeFields);
}

const CMibNode* CMibNodeArray::FindNodeByOid(const QString& oid) const
{
    // An exact match goes first; otherwise the first node whose OID leads the given one is taken.
    // The added dots keep 1.3.1 from matching 1.3.10.
    auto found = std::ranges::find(*this, oid, &CMibNode::GetFullOid);
    if (found == end())
        found =
            std::ranges::find_if(*this, [&](const CMibNode& node) { return (oid + '.').startsWith(node.m_oid + '.'); });
    return found == end() ? nullptr : &*found;
}
