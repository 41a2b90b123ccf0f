/*
 * Keeps the storages and streams of a compound file as a tree in memory, where each element owns
 * its direct children. Lookup, deletion and creation share one search that ignores case, so a
 * storage and a stream cannot both hold the same name.
 */
#include <platform/storage/CompoundFile.h>

#include <algorithm>

namespace {

bool IsValidName(const QString& name)
{
    // The null character needs its own test, since the literal holds only the printable ones.
    const auto isForbidden = [](QChar c) { return c.isNull() || QStringView(uR"(/\:!)").contains(c); };
    return !name.isEmpty() && name.size() <= CompoundElement::MaxNameLength && std::ranges::none_of(name, isForbidden);
}

} // namespace

CompoundElement::CompoundElement(QString name, bool isStorage) : m_name(std::move(name)), m_isStorage(isStorage) {}

CompoundElement* CompoundElement::Find(const QString& name) const
{
    const auto found = std::ranges::find_if(
        m_children, [&name](const auto& child) { return child->m_name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == m_children.end() ? nullptr : found->get();
}

CompoundElement* CompoundElement::OpenStream(const QString& name) const
{
    CompoundElement* child = Find(name);
    return child && !child->m_isStorage ? child : nullptr;
}

CompoundElement* CompoundElement::OpenStorage(const QString& name) const
{
    CompoundElement* child = Find(name);
    return child && child->m_isStorage ? child : nullptr;
}

CompoundElement* CompoundElement::Create(const QString& name, bool isStorage)
{
    // A refused name returns before anything is destroyed. A valid one replaces its namesake of
    // either kind with all its children, so pointers into that subtree end here.
    if (!m_isStorage || !IsValidName(name))
        return nullptr;
    DestroyElement(name);
    return m_children.emplace_back(new CompoundElement(name, isStorage)).get();
}

CompoundElement* CompoundElement::CreateStream(const QString& name)
{
    return Create(name, false);
}

CompoundElement* CompoundElement::CreateStorage(const QString& name)
{
    return Create(name, true);
}

bool CompoundElement::DestroyElement(const QString& name)
{
    // Without a match this is null, which equals no child, so nothing is erased.
    const CompoundElement* doomed = Find(name);
    return std::erase_if(m_children, [doomed](const auto& child) { return child.get() == doomed; }) > 0;
}
