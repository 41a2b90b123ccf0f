#include "ObjectCatalog.h"

#include <limits>

namespace {

/// The value of an enumeration that the product shows as `name`.
template <typename Enum>
Enum Named(const QString& name, QString (*toString)(Enum), const Outline& line)
{
    for (int value = 0; value <= std::numeric_limits<quint8>::max(); ++value) {
        if (toString(static_cast<Enum>(value)) == name)
            return static_cast<Enum>(value);
    }
    throw line.Error("unknown word " + name);
}

CMibNode ReadObject(const Outline& line, const Outline& group)
{
    const QStringList words = line.key.split(u' ', Qt::SkipEmptyParts);
    if (words.size() != 4)
        throw line.Error("expected \"sub-identifier name type access: description\"");

    CMibNode object(words[1], words[0].toUInt(), Named(words[2], MibTypeToString, line),
                    Named(words[3], MibAccessToString, line));
    object.m_oid = group.value + u'.' + words[0];
    object.m_description = line.value;
    object.m_tableColumn = group.key == "columns";
    for (const QString& value : line.Words("values"))
        object.m_enums.emplace_back(value.section(u'=', 0, 0), value.section(u'=', 1).toInt());
    return object;
}

QString LabelOf(const QString& fullLabel)
{
    return fullLabel.section(u'[', 0, 0);
}

} // namespace

ObjectCatalog::ObjectCatalog(const Outline& source)
{
    for (const Outline& group : source.children) {
        for (const Outline& line : group.children) {
            const CMibNode object = ReadObject(line, group);
            m_objects.insert(object.m_label, object);
        }
    }
}

bool ObjectCatalog::Has(const QString& fullLabel) const
{
    return m_objects.contains(LabelOf(fullLabel));
}

CMibNode ObjectCatalog::Get(const QString& fullLabel, const Outline& user) const
{
    if (!Has(fullLabel))
        throw user.Error("unknown object " + fullLabel);
    CMibNode object = m_objects.value(LabelOf(fullLabel));
    object.m_instance = fullLabel.section(u'[', 1).remove(u']');
    return object;
}

CMibNode ObjectCatalog::GetPolled(const QString& fullLabel, const Outline& user) const
{
    CMibNode object = Get(fullLabel, user);
    object.m_absolute = object.m_type != MibType::Counter && object.m_type != MibType::Counter64;
    return object;
}
