#include "mibcompiler/OidResolver.h"

#include "mibcompiler/BuiltIns.h"

#include <algorithm>
#include <span>

namespace {

struct Root {
    QString label;
    OidValue oid;
};

/// The first label of a number is the one that the tree shows.
const std::vector<Root>& Roots()
{
    const auto root = [](const char* label, quint32 number) { return Root{label, {{}, {{{}, number}}}}; };
    static const std::vector roots{root("ccitt", 0), root("iso", 1), root("joint-iso-ccitt", 2), root("itu-t", 0),
                                   root("joint-iso-itu-t", 2)};
    return roots;
}

} // namespace

QString OidResolver::Place::Oid() const
{
    return depth > 1 ? parent->Oid() + '.' + QString::number(subId) : QString::number(subId);
}

OidResolver::Place::Children OidResolver::Place::ChildPlaces() const
{
    return Children(firstChild);
}

OidResolver::OidResolver(const std::vector<const MibModule*>& modules)
{
    Symbols& builtIn = m_byModule[ModuleKey(BuiltInModule().name)];
    for (const Root& root : Roots())
        Declare(builtIn, BuiltInModule(), root.label, root.oid, root.oid.steps.size());
    std::vector<Symbols*> symbols;
    symbols.reserve(modules.size());
    for (const MibModule* module : modules) {
        symbols.push_back(&m_byModule[ModuleKey(module->name)]);
        for (const ObjectDefinition& object : module->objects)
            Declare(*symbols.back(), *module, object.label, object.oid, object.oid.steps.size());
    }
    // These labels yield to those of objects.
    for (size_t index = 0; index < modules.size(); ++index) {
        const MibModule& module = *modules[index];
        for (const ObjectDefinition& object : module.objects)
            DeclareNamedSteps(*symbols[index], module, object.oid);
        for (const TrapDefinition& trap : module.traps) {
            DeclareNamedSteps(*symbols[index], module, trap.oid);
            Declare(*symbols[index], module, trap.name, trap.oid, trap.oid.steps.size());
        }
    }
}

QString OidResolver::RootLabel(quint32 subId)
{
    const auto root = std::ranges::find(Roots(), subId, [](const Root& each) { return each.oid.steps.front().number; });
    return root == Roots().end() ? QString() : root->label;
}

const OidResolver::Place* OidResolver::Resolve(const MibModule& user, const OidValue& oid)
{
    Symbol symbol{&user, &oid, oid.steps.size()};
    return PlaceOf(&symbol);
}

const OidResolver::Place* OidResolver::Resolve(const MibModule& user, const SymbolRef& label)
{
    return PlaceOf(Find(user, label));
}

void OidResolver::ForgetLabels()
{
    m_childPlaces = {};
    m_symbols = {};
    m_byModule = {};
    m_bySpelling = {};
    m_firstSymbols = {};
}

void OidResolver::Declare(Symbols& symbols, const MibModule& module, const QString& label, const OidValue& oid,
                          size_t steps)
{
    Symbol*& declared = symbols[label];
    if (!declared)
        declared = &m_symbols.emplace_back(Symbol{&module, &oid, steps});
    if (Symbol*& first = m_firstSymbols[label]; !first)
        first = declared;
}

void OidResolver::DeclareNamedSteps(Symbols& symbols, const MibModule& module, const OidValue& oid)
{
    for (size_t index = 0; index < oid.steps.size(); ++index) {
        if (const QString& label = oid.steps[index].label; !label.isEmpty())
            Declare(symbols, module, label, oid, index + 1);
    }
}

OidResolver::Symbol* OidResolver::Find(const MibModule& user, const SymbolRef& label) const
{
    const auto findIn = [&](const QString& module) -> Symbol* {
        const Symbols* symbols = SymbolsOf(module);
        return symbols ? symbols->value(label.label) : nullptr;
    };
    for (const QString* module : {&user.name, &label.module, &BuiltInModule().name}) {
        if (Symbol* symbol = findIn(*module))
            return symbol;
    }
    for (const QString& module : user.imports) {
        if (Symbol* symbol = findIn(module))
            return symbol;
    }
    return m_firstSymbols.value(label.label);
}

/// Lowers each spelling of a module's name once, rather than at every look-up.
const OidResolver::Symbols* OidResolver::SymbolsOf(const QString& module) const
{
    if (const auto known = m_bySpelling.constFind(module); known != m_bySpelling.cend())
        return *known;
    const auto found = m_byModule.find(ModuleKey(module));
    return m_bySpelling[module] = found == m_byModule.end() ? nullptr : &found->second;
}

/// Without recursion, since a source can chain any number of definitions.
OidResolver::Place* OidResolver::PlaceOf(Symbol* symbol)
{
    std::vector<Symbol*> chain;
    Place* place = nullptr;
    while (symbol && !symbol->visited) {
        symbol->visited = true;
        chain.push_back(symbol);
        const SymbolRef& parent = symbol->oid->parent;
        if (parent.label.isEmpty())
            place = &m_places.front();
        symbol = place ? nullptr : Find(*symbol->module, parent);
    }
    // In a cycle this symbol is one of the chain, and has no place.
    if (symbol)
        place = symbol->place;
    std::ranges::reverse(chain);
    for (Symbol* link : chain)
        place = link->place = Descend(place, *link);
    return place;
}

OidResolver::Place* OidResolver::Descend(Place* from, const Symbol& symbol)
{
    for (const Subid& step : std::span(symbol.oid->steps).first(symbol.steps)) {
        if (!from || from->depth == MaxOidLength || (from->depth == 0 && RootLabel(step.number).isEmpty()))
            return nullptr;
        from = Child(*from, step.number);
    }
    return from;
}

OidResolver::Place* OidResolver::Child(Place& parent, quint32 subId)
{
    constexpr size_t ManyChildren = 16;
    if (parent.childCount <= ManyChildren) {
        for (Place* known = parent.firstChild; known; known = known->nextSibling) {
            if (known->subId == subId)
                return known;
        }
    } else if (const auto known = m_childPlaces.find({&parent, subId}); known != m_childPlaces.end()) {
        return known->second;
    }

    Place* child =
        &m_places.emplace_back(Place{&parent, subId, parent.depth + 1, static_cast<quint32>(m_places.size())});
    (parent.lastChild ? parent.lastChild->nextSibling : parent.firstChild) = child;
    parent.lastChild = child;
    if (++parent.childCount == ManyChildren + 1) {
        for (Place* each = parent.firstChild; each; each = each->nextSibling)
            m_childPlaces.emplace(std::pair(&parent, each->subId), each);
    } else if (parent.childCount > ManyChildren + 1) {
        m_childPlaces.emplace(std::pair(&parent, subId), child);
    }
    return child;
}
