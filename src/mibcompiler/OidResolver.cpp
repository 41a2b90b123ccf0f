/*
 * Places the labels and OID values of a set of modules in one tree. The constructor only records
 * which module declares which label; places are made when Resolve first needs them. Resolve finds
 * the symbol of a label, climbs through the parents of its value to a known place or the top, and
 * then descends again, making the places that are not there yet. Symbols keep their places, so
 * later requests stop early. Places and symbols refer to one another by number, and ForgetLabels
 * must wait until the last Resolve.
 */
#include "mibcompiler/OidResolver.h"

#include "mibcompiler/BuiltIns.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>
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
    // Static, because the symbols keep pointers to these OID values. Two labels share 0 and two
    // share 2, so RootLabel gives "ccitt" for 0 and "joint-iso-ccitt" for 2.
    static const std::vector roots{root("ccitt", 0), root("iso", 1), root("joint-iso-ccitt", 2), root("itu-t", 0),
                                   root("joint-iso-itu-t", 2)};
    return roots;
}

} // namespace

OidResolver::OidResolver(const std::vector<const MibModule*>& modules)
{
    // Each object declares its label, and most of them nothing else.
    m_byLabel.reserve(std::transform_reduce(modules.begin(), modules.end(), qsizetype{0}, std::plus(),
                                            [](const MibModule* module) { return module->objects.size(); }));
    const quint32 builtIn = DeclareModule(BuiltInModule());
    for (const Root& root : Roots())
        Declare(builtIn, root.label, root.oid, root.oid.steps.size());
    std::vector<quint32> numbers;
    numbers.reserve(modules.size());
    for (const MibModule* module : modules) {
        numbers.push_back(DeclareModule(*module));
        for (const ObjectDefinition& object : module->objects)
            Declare(numbers.back(), object.label, object.oid, object.oid.steps.size());
    }
    // These labels yield to those of objects.
    for (size_t index = 0; index < modules.size(); ++index) {
        // A second pass over the modules, since Declare keeps the first declaration of a label in
        // a module. Done in the first pass, a named step could take the label from an object
        // further down.
        for (const ObjectDefinition& object : modules[index]->objects)
            DeclareNamedSteps(numbers[index], object.oid);
        for (const TrapDefinition& trap : modules[index]->traps) {
            DeclareNamedSteps(numbers[index], trap.oid);
            Declare(numbers[index], trap.name, trap.oid, trap.oid.steps.size());
        }
    }
}

const OidResolver::Place* OidResolver::ParentOf(const Place& place) const
{
    return place.parent == NoPlace ? nullptr : &m_places[place.parent];
}

/// Written in one piece, from the top down: trap records ask for the OIDs of thousands of objects.
QString OidResolver::OidOf(const Place& place) const
{
    std::array<quint32, MaxOidLength> subIds{};
    size_t count = 0;
    for (const Place* step = &place;; step = &m_places[step->parent]) {
        subIds[count++] = step->subId;
        // The climb ends at depth 1, below the top, which has no number of its own. Asked for the
        // top itself it ends at once, as that has no parent to follow.
        if (step->depth <= 1)
            break;
    }
    // digits10 is 9, but 4294967295 has 10 digits. With a dot for each number, 128 numbers need at
    // most 128 * 11 = 1408 characters, so the text fits.
    constexpr size_t DigitsPerSubId = std::numeric_limits<quint32>::digits10 + 1;
    std::array<char, MaxOidLength*(DigitsPerSubId + 1)> text{};
    char* end = text.data();
    // The numbers were gathered from the bottom up: 1.3.6 is held as 6, 3, 1 and read from the
    // back, with a dot behind all but the last one written.
    for (size_t index = count; index-- > 0;) {
        end = std::to_chars(end, text.data() + text.size(), subIds[index]).ptr;
        if (index > 0)
            *end++ = '.';
    }
    return QString::fromLatin1(text.data(), end - text.data());
}

QString OidResolver::RootLabel(quint32 subId)
{
    const auto root = std::ranges::find(Roots(), subId, [](const Root& each) { return each.oid.steps.front().number; });
    return root == Roots().end() ? QString() : root->label;
}

const OidResolver::Place* OidResolver::Resolve(const MibModule& user, const OidValue& oid)
{
    // An OID value without a parent label starts at the top. An unknown label gives null, which
    // Descend passes on.
    Place* from = oid.parent.label.isEmpty() ? &m_places.front() : PlaceOf(Find(user, oid.parent));
    return Descend(from, oid, oid.steps.size());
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
    m_modules = {};
    m_idOfModule = {};
    m_moduleIds = {};
    m_idsBySpelling = {};
}

void OidResolver::ForgetPlaces()
{
    ForgetLabels();
    m_places = {};
}

/// Gives the module its number among m_modules.
quint32 OidResolver::DeclareModule(const MibModule& module)
{
    const QString key = ModuleKey(module.name);
    auto id = m_moduleIds.constFind(key);
    if (id == m_moduleIds.cend())
        id = m_moduleIds.insert(key, static_cast<int>(m_moduleIds.size()));
    // Must grow in step with m_modules, as both are read with the same number. Two modules of one
    // name get two numbers but share an id, and so count as one in Declare and Find.
    m_idOfModule.push_back(*id);
    m_modules.push_back(&module);
    return static_cast<quint32>(m_modules.size() - 1);
}

void OidResolver::Declare(quint32 module, const QString& label, const OidValue& oid, size_t steps)
{
    // A new label enters the hash with 0, which is NoSymbol. The link is first the value in the
    // hash and then the `next` of each symbol, so the same write starts a chain or extends it at
    // its end.
    quint32* link = &m_byLabel[label];
    for (; *link != NoSymbol; link = &m_symbols[*link].next) {
        if (m_idOfModule[m_symbols[*link].module] == m_idOfModule[module])
            return;
    }
    *link = static_cast<quint32>(m_symbols.size());
    // Only the address of the OID value is kept, so the value must stay where it is while labels
    // are resolved.
    m_symbols.emplace_back(Symbol{.oid = &oid, .module = module, .steps = static_cast<quint32>(steps)});
}

void OidResolver::DeclareNamedSteps(quint32 module, const OidValue& oid)
{
    // A value with the parent iso and the steps org(3) and dod(6) declares org as its first step
    // and dod as its first two.
    for (size_t index = 0; index < oid.steps.size(); ++index) {
        if (const QString& label = oid.steps[index].label; !label.isEmpty())
            Declare(module, label, oid, index + 1);
    }
}

OidResolver::Symbol* OidResolver::Find(const MibModule& user, const SymbolRef& label)
{
    const quint32 first = m_byLabel.value(label.label);
    if (first == NoSymbol)
        return nullptr;
    // Whichever module is asked for, a label that one module declares means its declaration.
    const auto findIn = [&](const QString& module) -> Symbol* {
        const int id = IdOf(module);
        for (quint32 symbol = id < 0 ? NoSymbol : first; symbol != NoSymbol; symbol = m_symbols[symbol].next) {
            if (m_idOfModule[m_symbols[symbol].module] == id)
                return &m_symbols[symbol];
        }
        return nullptr;
    };
    if (m_symbols[first].next == NoSymbol)
        return &m_symbols[first];
    for (const QString* module : {&user.name, &label.module, &BuiltInModule().name}) {
        if (Symbol* symbol = findIn(*module))
            return symbol;
    }
    for (const QString& module : user.imports) {
        if (Symbol* symbol = findIn(module))
            return symbol;
    }
    // The head of the chain is the oldest declaration. Objects of all modules were declared before
    // named steps and traps, so an object's label wins here.
    return &m_symbols[first];
}

/// Lowers each spelling of a module's name once, rather than at every look-up.
int OidResolver::IdOf(const QString& module) const
{
    if (const auto known = m_idsBySpelling.constFind(module); known != m_idsBySpelling.cend())
        return *known;
    // An unknown name is kept as -1 too. What is kept stays right because modules are declared
    // only in the constructor, before the first look-up.
    return m_idsBySpelling[module] = m_moduleIds.value(ModuleKey(module), -1);
}

/// Without recursion, since a source can chain any number of definitions.
OidResolver::Place* OidResolver::PlaceOf(Symbol* symbol)
{
    std::vector<Symbol*> chain;
    Place* place = nullptr;
    while (symbol && symbol->place == Unvisited) {
        // Marked before the climb goes on, so that a cycle ends it: with a under b and b under a,
        // the second visit to a finds NoPlace, and both stay without a place.
        symbol->place = NoPlace;
        chain.push_back(symbol);
        const SymbolRef& parent = symbol->oid->parent;
        if (parent.label.isEmpty())
            place = &m_places.front();
        // The parent is looked up as the declaring module sees it, not as the module that asked
        // does.
        symbol = place ? nullptr : Find(*m_modules[symbol->module], parent);
    }
    // In a cycle this symbol is one of the chain, and has no place yet.
    if (symbol && symbol->place != NoPlace)
        place = &m_places[symbol->place];
    // The chain runs from the symbol asked for up to the one nearest the top, but a place can only
    // be made below its parent's, so it is worked off backwards.
    std::ranges::reverse(chain);
    for (Symbol* link : chain) {
        place = Descend(place, *link->oid, link->steps);
        // A failure is kept as well, and is not tried again.
        link->place = place ? place->number : NoPlace;
    }
    return place;
}

OidResolver::Place* OidResolver::Descend(Place* from, const OidValue& oid, size_t steps)
{
    for (const Subid& step : std::span(oid.steps).first(steps)) {
        // Right below the top only the numbers of Roots() are accepted, so a value starting with 5
        // has no place. The depth limit also keeps OidOf within its array and the depth within its
        // quint8.
        if (!from || from->depth == MaxOidLength || (from->depth == 0 && RootLabel(step.number).isEmpty()))
            return nullptr;
        from = Child(*from, step.number);
    }
    return from;
}

OidResolver::Place* OidResolver::Child(Place& parent, quint32 subId)
{
    constexpr quint8 ManyChildren = 16;
    // Up to 16 children are searched one by one, and more through m_childPlaces.
    if (parent.childCount <= ManyChildren) {
        for (quint32 known = parent.firstChild; known != NoPlace; known = m_places[known].nextSibling) {
            if (m_places[known].subId == subId)
                return &m_places[known];
        }
    } else if (const auto known = m_childPlaces.find({parent.number, subId}); known != m_childPlaces.end()) {
        return &m_places[known->second];
    }

    // Read before the place is added, when the size is the index it will get. The code relies on
    // the list not moving its elements as it grows, since `parent` is used again afterwards.
    const auto number = static_cast<quint32>(m_places.size());
    Place& child = m_places.emplace_back(Place{
        .number = number, .parent = parent.number, .subId = subId, .depth = static_cast<quint8>(parent.depth + 1)});
    (parent.lastChild == NoPlace ? parent.firstChild : m_places[parent.lastChild].nextSibling) = number;
    parent.lastChild = number;
    if (parent.childCount > ManyChildren) {
        m_childPlaces.emplace(std::pair(parent.number, subId), number);
    } else if (++parent.childCount > ManyChildren) {
        // The 17th child brings the count to 17 and all 17 into the map. From then on the count
        // stands still and each new child is entered on its own.
        for (quint32 each = parent.firstChild; each != NoPlace; each = m_places[each].nextSibling)
            m_childPlaces.emplace(std::pair(parent.number, m_places[each].subId), each);
    }
    return &child;
}
