/*
 * Turns the object and trap definitions of parsed modules into a tree of nodes. Populate() first
 * resolves definitions to numbered places, under which names, traps and step labels are gathered,
 * and then logs what could not be linked or decoded. Only then are nodes made, modules released,
 * and the wanted places listed depth first as a flat plan from which the tree is built. That order
 * must hold, for the reports still read the definitions. A place is wanted when a module marked as
 * own defines an object there or below, or a trap of it.
 */
#include "mibcompiler/TreeBuilder.h"

#include "mibcompiler/CompileLog.h"
#include "model/mibtypes/MibTypeTable.h"

#include <algorithm>
#include <span>

namespace {

std::vector<const MibModule*> ModulesOf(const std::vector<TreeBuilder::Input>& inputs)
{
    std::vector<const MibModule*> modules;
    modules.reserve(inputs.size());
    for (const TreeBuilder::Input& input : inputs)
        modules.push_back(input.module);
    return modules;
}

/// "foo 0" of { foo 0 1 }.
QString ParentText(const OidValue& oid, QChar separator)
{
    QStringList elements(oid.parent.label.isEmpty() ? 0 : 1, oid.parent.label);
    // The last step is the definition's own number and is left out. There must be at least one
    // step, or the size less one would wrap around.
    for (const Subid& step : std::span(oid.steps).first(oid.steps.size() - 1))
        elements << QString::number(step.number);
    return elements.join(separator);
}

std::shared_ptr<CMibNode> MakeNode(const ObjectDefinition& object, quint32 subId)
{
    const auto data = std::make_shared<CMibNode>(object.label, subId);
    data->m_type = MibTypeOfToken(static_cast<qint32>(object.type));
    data->m_access = object.access;
    data->m_convention = object.convention;
    data->m_description = object.description;
    data->m_enums = object.enums;
    return data;
}

} // namespace

// The parameter is empty once moved from, so the resolver gets its modules from m_inputs, which
// therefore has to be declared before m_resolver.
TreeBuilder::TreeBuilder(std::vector<Input> inputs, CompileLog& log)
    : m_inputs(std::move(inputs)), m_log(log), m_resolver(ModulesOf(m_inputs))
{}

void TreeBuilder::Populate(LTreeNode& root, const Progress& progress)
{
    int total = 0;
    size_t objects = 0;
    for (const Input& input : m_inputs) {
        objects += input.module->objects.size();
        total += static_cast<int>(input.module->objects.size() + input.module->traps.size());
    }
    m_objectPlaces.reserve(objects);

    int done = 0;
    const auto addAll = [&](auto definitions, auto add) {
        for (const Input& input : m_inputs) {
            for (const auto& definition : input.module->*definitions) {
                if (progress && !progress(++done, total))
                    return false;
                (this->*add)(input, definition);
            }
        }
        return true;
    };
    // Objects go before traps, because AddTrap() takes the enterprise's name from the objects
    // already placed. When the progress callback returns false, the work stops here with the root
    // untouched, as nodes are attached only at the very end.
    if (!addAll(&MibModule::objects, &TreeBuilder::AddObject) || !addAll(&MibModule::traps, &TreeBuilder::AddTrap))
        return;

    ReportUnlinked();
    // Has to run before TakeObjects(), which clears the definitions whose types are checked here.
    if (CheckAbandonedLabels(m_resolver.Top()) > 0) {
        m_log.AddListLine("WARNING: multiple undecoded LABELS were found during building the MIB tree. It may be "
                          "correct for your MIB file, but most likely there are missing TEXTUAL CONVENTION "
                          "definitions. You should edit the MIB file(s): add manually the textual conventions "
                          "(identified in the IMPORTS section of the MIB source) from the referred MIB(s) to the MIB "
                          "source that caused problems.");
    }
    for (const QString& problem : m_trapProblems)
        m_log.AddListLine(problem);

    // From here on the places and their content are enough, so each module goes once its objects have nodes.
    m_unlinked.clear();
    m_resolver.ForgetLabels();
    m_trapKeys = {};
    auto place = std::as_const(m_objectPlaces).begin();
    for (Input& input : m_inputs)
        TakeObjects(input, place);
    m_objectPlaces = {};

    // The places go before the tree is made, for both at once would be the most that a compile holds.
    ChunkedList<Planned> planned;
    // Places without an object take their labels from m_stepLabels while they are listed, so the
    // labels can go only afterwards.
    ListSubtree(m_resolver.Top(), planned);
    m_contents = {};
    m_traps = {};
    m_stepLabels = {};
    m_resolver.ForgetPlaces();
    MakeTree(std::move(planned), root);
}

TreeBuilder::Content& TreeBuilder::ContentOf(const Place& place)
{
    if (place.number >= m_contents.size())
        m_contents.GrowTo(place.number + 1);
    return m_contents[place.number];
}

void TreeBuilder::AddObject(const Input& input, const ObjectDefinition& object)
{
    const Place* place = m_resolver.Resolve(*input.module, object.oid);
    // One entry for each object, even an unresolved one: TakeObjects() walks this list in step
    // with the objects and would otherwise pair them with the wrong places.
    m_objectPlaces.push_back(place ? place->number : OidResolver::NoPlace);
    if (!place) {
        m_unlinked.push_back(&object);
        return;
    }
    NameSteps(*place, object.oid);
    if (input.own)
        Want(*place);

    // The selected modules may give one OID several names, and all of them are kept. Of the imported modules only
    // the first name counts, unless a selected module names the place itself.
    Content& content = ContentOf(*place);
    // Say imported modules name a place "a" and then "b": only "a" stays. An own "c" then replaces
    // it, and an own "d" is added beside "c". A label already there is not added again; its first
    // definition stays, but an own one marks the names as own, so that later own names join them
    // rather than replace them.
    if (std::ranges::any_of(content.names.All(),
                            [&](const Name& name) { return name.definition->label == object.label; })) {
        content.objectsAreOwn |= input.own;
    } else if (content.names.empty() || (input.own && !content.objectsAreOwn)) {
        content.names = {};
        content.names.push_back({&object});
        content.objectsAreOwn = input.own;
    } else if (input.own) {
        content.names.push_back({&object});
    }
}

void TreeBuilder::AddTrap(const Input& input, const TrapDefinition& trap)
{
    const Place* place = m_resolver.Resolve(*input.module, trap.oid);
    // A place at depth 1 has no enterprise above it that could hold the trap.
    if (!place || place->depth == 1) {
        m_trapProblems
            << QString("Can't locate trap enterprise \"%1\" for trap \"%2\"").arg(ParentText(trap.oid, '.'), trap.name);
        return;
    }
    // The last step of a trap's OID is its specific number, and the rest is the enterprise: { foo
    // 5 } gives trap 5 of foo.
    const Place& enterprise = *m_resolver.ParentOf(*place);
    NameSteps(*place, trap.oid);
    NameStep(*place, trap.name);
    if (input.own)
        Want(enterprise);

    CTrapNode node;
    node.m_name = trap.name;
    node.m_specific = place->subId;
    node.m_enterpriseOid = m_resolver.OidOf(enterprise);
    node.m_enterpriseName = LabelOf(enterprise).isEmpty() ? ParentText(trap.oid, '.') : LabelOf(enterprise);
    node.m_description = trap.description;
    node.m_reference = trap.reference;
    for (const SymbolRef& variable : trap.variables) {
        const Place* object = m_resolver.Resolve(*input.module, variable);
        // A variable that cannot be resolved stays in the list with its label and an empty OID.
        node.m_variables.emplace_back(variable.label).m_oid = object ? m_resolver.OidOf(*object) : QString();
    }
    // The same trap may come from several modules. The first with a given key, name and reference
    // is kept, and later ones are dropped.
    if (const QString key = QStringList{node.Key(), trap.name, trap.reference}.join('\n'); !m_trapKeys.contains(key)) {
        m_trapKeys.insert(key);
        m_traps[enterprise.number].push_back(std::make_shared<CTrapNode>(std::move(node)));
    }
}

// Goes from the last step back while climbing from the end place, so that each label meets its own
// place. With { foo bar(3) baz(1) } the end is named "baz" and its parent "bar"; foo itself is not
// named here.
void TreeBuilder::NameSteps(const Place& end, const OidValue& oid)
{
    const Place* place = &end;
    for (auto step = oid.steps.rbegin(); step != oid.steps.rend(); ++step) {
        NameStep(*place, step->label);
        place = m_resolver.ParentOf(*place);
    }
}

/// The first name that a place is given counts.
void TreeBuilder::NameStep(const Place& place, const QString& label)
{
    if (!label.isEmpty() && !m_stepLabels.contains(place.number))
        m_stepLabels.insert(place.number, label);
}

void TreeBuilder::Want(const Place& place)
{
    // A wanted place has wanted ancestors, since the flag is passed up as soon as it is set. The
    // climb can therefore stop at the first place that already has it.
    if (std::exchange(ContentOf(place).wanted, true))
        return;
    if (const Place* parent = m_resolver.ParentOf(place))
        Want(*parent);
}

QString TreeBuilder::LabelOf(const Place& place)
{
    // A name has a definition until TakeObjects() puts a node in its stead, so the label comes
    // from whichever is there. An object's name goes before a label written in an OID.
    if (const std::span<const Name> names = ContentOf(place).names.All(); !names.empty()) {
        const Name& first = names.front();
        return first.node ? first.node->m_label : first.definition->label;
    }
    return place.depth == 1 ? OidResolver::RootLabel(place.subId) : m_stepLabels.value(place.number);
}

void TreeBuilder::ReportUnlinked()
{
    if (m_unlinked.empty())
        return;
    m_log.AddListLine("   The MIB description is not consistent");
    m_log.AddListLine("   The following nodes could not be linked under the \"iso\" tree.");
    m_log.AddListLine("   Make sure that your MIB file includes correct and complete");
    m_log.AddListLine("   OBJECT IDENTIFIER definition tree.");
    for (const ObjectDefinition* object : m_unlinked) {
        // An object "bar" with the OID { foo 0 1 } is logged as "bar ::= { foo 0 1 } (type=1)".
        const OidValue& oid = object->oid;
        m_log.AddListLine(QString("%1 ::= { %2 %3 } (type=1)")
                              .arg(object->label, ParentText(oid, ' '), QString::number(oid.steps.back().number)));
    }
}

/// Makes the nodes of the module's objects that the tree shows, and then lets the module go.
void TreeBuilder::TakeObjects(Input& input, std::vector<quint32>::const_iterator& place)
{
    for (const ObjectDefinition& object : input.module->objects) {
        const quint32 number = *place++;
        // ListSubtree() passes over unwanted places too, so the definitions they still point to
        // are not read after their module has gone.
        if (number == OidResolver::NoPlace || !m_contents[number].wanted)
            continue;
        const std::span<Name> names = m_contents[number].names.All();
        // Found by address, not by label: an object whose name was replaced, or whose label was
        // already there, has no entry and gets no node.
        const auto name = std::ranges::find(names, &object, &Name::definition);
        if (name == names.end())
            continue;
        name->node = MakeNode(object, m_resolver.PlaceAt(number).subId);
        name->definition = nullptr;
    }
    input.module = nullptr;
    input.owner.reset();
}

/// Gives the number of places, among several siblings, in which a type stayed unknown.
int TreeBuilder::CheckAbandonedLabels(const Place& place)
{
    int warnings = 0;
    int undecoded = 0;
    size_t items = 0;
    for (const Place* child : m_resolver.ChildrenOf(place)) {
        const std::span<const Name> names = ContentOf(*child).names.All();
        // A place without names still counts as one sibling, and one with several names counts
        // once for each.
        items += std::max<size_t>(names.size(), 1);
        for (const Name& name : names) {
            const ObjectDefinition* object = name.definition;
            if (object->type != TokenCode::Label)
                continue;
            ++undecoded;
            m_log.AddListLine(QString("  - undecoded LABEL \"%1\" (child of %2). Possibly unrecognized SYNTAX clause.")
                                  .arg(object->label, m_resolver.OidOf(place)));
        }
        warnings += CheckAbandonedLabels(*child);
    }
    // An undecoded label without siblings has its own line in the log but gives no summary and
    // does not count. Two siblings of which one is undecoded add one to the result, and so do two
    // undecoded ones.
    if (undecoded == 0 || items < 2)
        return warnings;

    const bool several = undecoded > 1;
    m_log.AddListLine(
        QString("Warning: %1 undecoded LABEL%2, child%3 of %4")
            .arg(QString::number(undecoded), several ? "S" : "", several ? "ren" : "", m_resolver.OidOf(place)));
    return warnings + 1;
}

/// Lists what the tree shows below a place, in the order of the tree: each place's names, the first of which is the
/// parent of what lies below the place, and then the traps of the place.
void TreeBuilder::ListSubtree(const Place& place, ChunkedList<Planned>& planned)
{
    for (const Place* child : m_resolver.ChildrenOf(place)) {
        if (!ContentOf(*child).wanted)
            continue;
        const std::span<Name> names = ContentOf(*child).names.All();
        if (names.empty()) {
            planned.emplace_back(
                {child->depth, true, ItemKind::Folder, std::make_shared<CMibNode>(LabelOf(*child), child->subId)});
        } else {
            // Just the first name leads, so what lies below the place hangs under that node and
            // the other names stay without children. The nodes are moved out, so a place can be
            // listed only once.
            for (Name& name : names)
                planned.emplace_back({child->depth, &name == &names.front(), ItemKind::Folder, std::move(name.node)});
        }
        ListSubtree(*child, planned);
    }
    // Reached only for wanted places, and after their children, so that traps follow the objects
    // below the same enterprise.
    if (const auto traps = m_traps.find(place.number); traps != m_traps.end()) {
        for (std::shared_ptr<CTrapNode>& trap : traps->second)
            planned.emplace_back({place.depth + 1, false, ItemKind::Trap, std::move(trap)});
    }
}

/// The number of children of each node of the list, and last of the root, so that each list of children is made once
/// rather than grown child by child.
std::vector<quint32> TreeBuilder::CountChildren(const ChunkedList<Planned>& planned)
{
    std::vector<quint32> counts(planned.size() + 1);
    // The node whose children are at each depth.
    std::vector<size_t> parents{planned.size()};
    // parents[d] is the index of the node whose children lie at depth d + 1, and the root has the
    // extra last slot. For a (depth 1, leads), b and c (depth 2) and d (depth 1), a and d count
    // for slot 4, and b and c for slot 0, which gives {2, 0, 0, 0, 2}.
    for (size_t index = 0; index < planned.size(); ++index) {
        const Planned& next = planned[index];
        ++counts[parents[next.depth - 1]];
        if (next.leads) {
            // Cuts off the deeper parents of the branch just left before this node becomes the
            // parent for the next depth.
            parents.resize(next.depth);
            parents.push_back(index);
        }
    }
    return counts;
}

/// The list goes as the tree is made of it, so that the nodes take its room.
void TreeBuilder::MakeTree(ChunkedList<Planned> planned, LTreeNode& root)
{
    const std::vector<quint32> childCounts = CountChildren(planned);
    // The root may already have children; the new ones are added after them.
    root.m_children.reserve(root.m_children.size() + childCounts.back());
    std::vector<LTreeNode*> parents{&root};
    size_t index = 0;
    planned.Drain([&](Planned next) {
        LTreeNode& node = parents[next.depth - 1]->AddChild(next.kind, {}, std::move(next.data));
        // The counts are in the order of the list, so the index has to advance once for each item,
        // traps included.
        node.m_children.reserve(childCounts[index++]);
        if (next.leads) {
            parents.resize(next.depth);
            parents.push_back(&node);
        }
    });
}
