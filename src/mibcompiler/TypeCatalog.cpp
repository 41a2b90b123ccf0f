/*
 * Keeps types in tables by module and in tables by name across modules, where the first definition
 * of a name stays. Assignments enter through Resolve(), which has Find() look up the type they
 * name and stores the outcome with AddConvention(), so that later assignments can build on it. A
 * layer reads through to its base but writes to its own tables, and records both its additions and
 * its lookups. LookedUpAnyOf() has to be asked before Absorb(), because an addition that a lookup
 * would have met makes what the layer resolved stale.
 */
#include "mibcompiler/TypeCatalog.h"

#include "mibcompiler/BuiltIns.h"

#include <algorithm>

namespace {

/// Each round resolves one more link of every chain of conventions. The bound keeps the cost linear.
constexpr int MaxResolveRounds = 16;

constexpr TypeCatalog::Type SequenceType{TokenCode::Sequence, false};

const QString& BuiltInKey()
{
    static const QString key = ModuleKey(BuiltInModule().name);
    return key;
}

// The pointer leads into the table and holds only until the table changes, which is why Find()
// hands out a copy.
const TypeCatalog::Type* TypeIn(const QHash<QString, TypeCatalog::Type>& types, const QString& name)
{
    const auto found = types.constFind(name);
    return found == types.cend() ? nullptr : &*found;
}

} // namespace

TypeCatalog::TypeCatalog()
{
    for (const CTextualConvention& convention : BuiltInModule().conventions)
        AddConvention(BuiltInModule().name, convention);
}

TypeCatalog::TypeCatalog(const TypeCatalog* base) : m_base(base) {}

void TypeCatalog::AddConvention(const QString& module, const CTextualConvention& convention)
{
    const Type type{static_cast<TokenCode>(convention.m_typeToken), !convention.m_enums.empty()};
    const QString key = ModuleKey(module);
    // The two tests differ. If module A defines a name and B then defines it too, B's goes under
    // B's key, while a lookup across modules still gives A's. A repeat within one module changes
    // nothing.
    const bool newToModule = !FindInModule(key, convention.m_name);
    if (newToModule)
        m_byModule[key].insert(convention.m_name, type);
    const bool first = !FindInAny(&TypeCatalog::m_firstConventions, convention.m_name);
    if (first) {
        m_firstConventions.insert(convention.m_name, type);
        m_conventions.push_back(convention);
    }
    if (newToModule || first)
        ++m_generation;
    // Recorded even if only one test held, since Absorb() repeats both against the catalog that it
    // adds to.
    if (m_base && (newToModule || first))
        m_additions.push_back({module, convention.m_name, convention});
}

void TypeCatalog::AddSequence(const QString& module, const QString& name)
{
    const QString key = ModuleKey(module);
    const bool newToModule = !FindInModule(key, name);
    if (newToModule)
        m_byModule[key].insert(name, SequenceType);
    const bool first = !FindInAny(&TypeCatalog::m_sequences, name);
    if (first)
        m_sequences.insert(name, SequenceType);
    if (newToModule || first)
        ++m_generation;
    if (m_base && (newToModule || first))
        m_additions.push_back({module, name, std::nullopt});
}

TokenCode TypeCatalog::BaseTypeOf(const TypeAssignment& assignment) const
{
    const auto code = static_cast<TokenCode>(assignment.convention.m_typeToken);
    const auto named =
        Find(ModuleKey(assignment.module), {assignment.convention.m_syntax, assignment.syntaxModule}, code);
    // A TEXTUAL-CONVENTION over a type with enums keeps the token of its own syntax word; a plain
    // assignment takes over the code of such a type.
    return named && !(assignment.isMacro && named->hasEnums) ? named->code : code;
}

bool TypeCatalog::Resolve(TypeAssignment& assignment)
{
    const TokenCode code = BaseTypeOf(assignment);
    if (!IsBaseType(code))
        return false;

    // Has to come before the add, which copies the token into the stored type. A failed assignment
    // is left unchanged, so that a later round can try it again.
    assignment.convention.m_typeToken = static_cast<qint32>(code);
    AddConvention(assignment.module, assignment.convention);
    return true;
}

void TypeCatalog::ResolveAll(std::vector<TypeAssignment> assignments)
{
    for (int round = 0; round < MaxResolveRounds; ++round) {
        std::vector<TypeAssignment> unresolved;
        // Within a round, each success is visible to the assignments after it. If A names B, B
        // names C and C names a base type, the order C, B, A takes one round, but A, B, C takes
        // three. Assignments that name each other in a circle stay unresolved and are dropped
        // after the last round.
        for (TypeAssignment& assignment : assignments) {
            if (!Resolve(assignment))
                unresolved.push_back(std::move(assignment));
        }
        assignments = std::move(unresolved);
    }
}

std::optional<TypeCatalog::Type> TypeCatalog::Find(const QString& moduleKey, const SymbolRef& word,
                                                   TokenCode code) const
{
    const Lookup lookup{word.label, moduleKey, ModuleKey(word.module), code == TokenCode::Label};
    const Type* type = FindInModule(BuiltInKey(), word.label);
    if (!type)
        type = FindInModule(lookup.module, word.label);
    if (!type)
        type = FindInModule(lookup.wordModule, word.label);
    if (!type && lookup.anyModule)
        type = FindInAny(&TypeCatalog::m_firstConventions, word.label);
    if (!type && lookup.anyModule)
        type = FindInAny(&TypeCatalog::m_sequences, word.label);
    // Noted even when a type was found, because an addition under a name that is tried earlier
    // would have taken precedence. Only a layer writes here, so layers that share a base leave it
    // unchanged when they look something up.
    if (m_base)
        m_lookups.insert(lookup);
    return type ? std::optional(*type) : std::nullopt;
}

bool TypeCatalog::LookedUpAnyOf(const TypeCatalog& layer) const
{
    return !layer.m_additions.empty() &&
           std::ranges::any_of(m_lookups, [&](const Lookup& lookup) { return layer.Holds(lookup); });
}

void TypeCatalog::Absorb(const TypeCatalog& layer)
{
    for (const Addition& addition : layer.m_additions) {
        if (addition.convention)
            AddConvention(addition.module, *addition.convention);
        else
            AddSequence(addition.module, addition.name);
    }
}

/// The base first: a layer holds only what is new to it.
const TypeCatalog::Type* TypeCatalog::FindInModule(const QString& moduleKey, const QString& name) const
{
    if (const Type* type = m_base ? m_base->FindInModule(moduleKey, name) : nullptr)
        return type;
    const auto types = m_byModule.constFind(moduleKey);
    return types == m_byModule.cend() ? nullptr : TypeIn(*types, name);
}

const TypeCatalog::Type* TypeCatalog::FindInAny(Types TypeCatalog::*table, const QString& name) const
{
    if (const Type* type = m_base ? m_base->FindInAny(table, name) : nullptr)
        return type;
    return TypeIn(this->*table, name);
}

/// Whether this layer itself holds a type under a name that the lookup looked at.
bool TypeCatalog::Holds(const Lookup& lookup) const
{
    // Looks at this layer's own tables alone: what the common base holds was visible to the lookup
    // already.
    const auto inModule = [&](const QString& key) {
        const auto types = m_byModule.constFind(key);
        return types != m_byModule.cend() && types->contains(lookup.name);
    };
    return inModule(BuiltInKey()) || inModule(lookup.module) || inModule(lookup.wordModule) ||
           (lookup.anyModule && (m_firstConventions.contains(lookup.name) || m_sequences.contains(lookup.name)));
}
