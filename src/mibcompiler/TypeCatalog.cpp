#include "mibcompiler/TypeCatalog.h"

#include "mibcompiler/BuiltIns.h"

namespace {

/// Each round resolves one more link of every chain of conventions. The bound keeps the cost linear.
constexpr int MaxResolveRounds = 16;

constexpr TypeCatalog::Type SequenceType{TokenCode::Sequence, false};

const TypeCatalog::Type* Lookup(const QHash<QString, TypeCatalog::Type>& types, const QString& name)
{
    const auto found = types.constFind(name);
    return found == types.cend() ? nullptr : &*found;
}

bool AddFirst(QHash<QString, TypeCatalog::Type>& types, const QString& name, TypeCatalog::Type type)
{
    const bool isNew = !types.contains(name);
    if (isNew)
        types.insert(name, type);
    return isNew;
}

} // namespace

TypeCatalog::TypeCatalog()
{
    for (const CTextualConvention& convention : BuiltInModule().conventions)
        AddConvention(BuiltInModule().name, convention);
}

void TypeCatalog::AddConvention(const QString& module, const CTextualConvention& convention)
{
    const Type type{static_cast<TokenCode>(convention.m_typeToken), !convention.m_enums.empty()};
    AddFirst(m_byModule[ModuleKey(module)], convention.m_name, type);
    if (AddFirst(m_firstConventions, convention.m_name, type))
        m_conventions.push_back(convention);
}

void TypeCatalog::AddSequence(const QString& module, const QString& name)
{
    AddFirst(m_byModule[ModuleKey(module)], name, SequenceType);
    AddFirst(m_sequences, name, SequenceType);
}

TokenCode TypeCatalog::BaseTypeOf(const TypeAssignment& assignment) const
{
    const auto code = static_cast<TokenCode>(assignment.convention.m_typeToken);
    const auto named = Find(assignment.module, {assignment.convention.m_syntax, assignment.syntaxModule}, code);
    return named && !(assignment.isMacro && named->hasEnums) ? named->code : code;
}

bool TypeCatalog::Resolve(TypeAssignment& assignment)
{
    const TokenCode code = BaseTypeOf(assignment);
    if (!IsBaseType(code))
        return false;

    assignment.convention.m_typeToken = static_cast<qint32>(code);
    AddConvention(assignment.module, assignment.convention);
    return true;
}

void TypeCatalog::ResolveAll(std::vector<TypeAssignment> assignments)
{
    for (int round = 0; round < MaxResolveRounds; ++round) {
        std::vector<TypeAssignment> unresolved;
        for (TypeAssignment& assignment : assignments) {
            if (!Resolve(assignment))
                unresolved.push_back(std::move(assignment));
        }
        assignments = std::move(unresolved);
    }
}

std::optional<TypeCatalog::Type> TypeCatalog::Find(const QString& module, const SymbolRef& word, TokenCode code) const
{
    const Type* type = FindInModule(BuiltInModule().name, word.label);
    if (!type)
        type = FindInModule(module, word.label);
    if (!type)
        type = FindInModule(word.module, word.label);
    if (!type && code == TokenCode::Label)
        type = Lookup(m_firstConventions, word.label);
    if (!type && code == TokenCode::Label)
        type = Lookup(m_sequences, word.label);
    return type ? std::optional(*type) : std::nullopt;
}

const TypeCatalog::Type* TypeCatalog::FindInModule(const QString& module, const QString& name) const
{
    const auto types = m_byModule.constFind(ModuleKey(module));
    return types == m_byModule.cend() ? nullptr : Lookup(*types, name);
}
