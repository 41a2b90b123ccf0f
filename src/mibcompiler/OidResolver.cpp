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
    const int builtIn = DeclareModule(BuiltInModule());
    for (const Root& root : Roots())
        Declare(builtIn, BuiltInModule(), root.label, root.oid, root.oid.steps.size());
    std::vector<int> ids;
    ids.reserve(modules.size());
    for (const MibModule* module : modules) {
        ids.push_back(DeclareModule(*module));
        for (const ObjectDefinition& object : module->objects)
            Declare(ids.back(), *module, object.label, object.oid, object.oid.steps.size());
    }
    // These labels yield to those of objects.
    for (size_t index = 0; index < modules.size(); ++index) {
        const MibModule& module = *modules[index];
        for (const ObjectDefinition& object : module.objects)
            DeclareNamedSteps(ids[index], module, object.oid);
        for (const TrapDefinition& trap : module.traps) {
            DeclareNamedSteps(ids[index], module, trap.oid);
            Declare(ids[index], module, trap.name, trap.oid, trap.oid.steps.size());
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
    Symbol symbol{.module = &user, .oid = &oid, .steps = oid.steps.size()};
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
    m_byLabel = {};
    m_moduleIds = {};
    m_idsBySpelling = {};
}

void OidResolver::ForgetPlaces()
{
    ForgetLabels();
    m_places = {};
}

int OidResolver::DeclareModule(const MibModule& module)
{
    const QString key = ModuleKey(module.name);
    if (const auto known = m_moduleIds.constFind(key); known != m_moduleIds.cend())
        return *known;
    return *m_moduleIds.insert(key, static_cast<int>(m_moduleIds.size()));
}

void OidResolver::Declare(int moduleId, const MibModule& module, const QString& label, const OidValue& oid,
                          size_t steps)
{
    Symbol** link = &m_byLabel[label];
    for (; *link; link = &(*link)->next) {
        if ((*link)->moduleId == moduleId)
            return;
    }
    *link = &m_symbols.emplace_back(Symbol{.module = &module, .oid = &oid, .steps = steps, .moduleId = moduleId});
}

void OidResolver::DeclareNamedSteps(int moduleId, const MibModule& module, const OidValue& oid)
{
    for (size_t index = 0; index < oid.steps.size(); ++index) {
        if (const QString& label = oid.steps[index].label; !label.isEmpty())
            Declare(moduleId, module, label, oid, index + 1);
    }
}

OidResolver::Symbol* OidResolver::Find(const MibModule& user, const SymbolRef& label) const
{
    Symbol* first = m_byLabel.value(label.label);
    // Whichever module is asked for, a label that one module declares means its declaration.
    if (!first || !first->next)
        return first;
    const auto findIn = [&](const QString& module) -> Symbol* {
        const int id = IdOf(module);
        Symbol* symbol = id < 0 ? nullptr : first;
        while (symbol && symbol->moduleId != id)
            symbol = symbol->next;
        return symbol;
    };
    for (const QString* module : {&user.name, &label.module, &BuiltInModule().name}) {
        if (Symbol* symbol = findIn(*module))
            return symbol;
    }
    for (const QString& module : user.imports) {
        if (Symbol* symbol = findIn(module))
            return symbol;
    }
    return first;
}

/// Lowers each spelling of a module's name once, rather than at every look-up.
int OidResolver::IdOf(const QString& module) const
{
    if (const auto known = m_idsBySpelling.constFind(module); known != m_idsBySpelling.cend())
        return *known;
    return m_idsBySpelling[module] = m_moduleIds.value(ModuleKey(module), -1);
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
