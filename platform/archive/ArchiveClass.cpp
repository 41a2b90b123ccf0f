#include <platform/archive/Archive.h>

#include <map>

namespace {

// Filled by static initialisation, before any thread exists, and only read afterwards.
std::map<QByteArray, const ArchiveClass*>& Classes()
{
    static std::map<QByteArray, const ArchiveClass*> classes;
    return classes;
}

} // namespace

ArchiveClass::ArchiveClass(const char* name, quint16 schema, SchemaRule rule, Factory create)
    : name(name), schema(schema), rule(rule), create(create)
{
    Classes()[this->name] = this;
}

ArchiveClass::~ArchiveClass()
{
    Classes().erase(name);
}

const ArchiveClass* ArchiveClass::Find(const QByteArray& name)
{
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : found->second;
}
