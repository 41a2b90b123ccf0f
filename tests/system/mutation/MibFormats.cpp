// Compiled MIBs, module files and device types, also in their old formats.

#include "MutationTest.h"

#include "core/Paths.h"
#include "mib/tree/RequestTree.h"
#include "mibcompiler/MibCompiler.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "model/mibfiles/DeviceTypeFile.h"
#include "model/mibfiles/RequestFiles.h"
#include "support/RunningConsole.h"
#include "support/ScriptedAgent.h"
#include "support/StockData.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"

#include <platform/mibmodel/PrefNode.h>
#include <platform/system/DataFolder.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/Preload.h>
#include <zusnmp/Requests.h>

namespace {

// A small module with a named type, a scalar, a table with its index and a trap that refers to
// both objects. With enterprises at 1.3.6.1.4.1, power becomes 1.3.6.1.4.1.32473.1.2.1.
constexpr auto BaseMib = R"(BASE-MIB DEFINITIONS ::= BEGIN
IMPORTS enterprises, Counter FROM RFC1155-SMI OBJECT-TYPE FROM RFC-1212 TRAP-TYPE FROM RFC-1215;
base OBJECT IDENTIFIER ::= { enterprises 32473 lab(1) 2 }
State ::= TEXTUAL-CONVENTION STATUS current DESCRIPTION "On or off" SYNTAX INTEGER { on(1), off(2) }
power OBJECT-TYPE SYNTAX State ACCESS read-write STATUS mandatory DESCRIPTION "The switch" ::= { base 1 }
portTable OBJECT-TYPE SYNTAX SEQUENCE OF PortEntry ACCESS not-accessible STATUS mandatory ::= { base 2 }
portEntry OBJECT-TYPE SYNTAX PortEntry ACCESS not-accessible STATUS mandatory INDEX { octets } ::= { portTable 1 }
PortEntry ::= SEQUENCE { octets Counter }
octets OBJECT-TYPE SYNTAX Counter ACCESS read-only STATUS mandatory ::= { portEntry 1 }
powerLost TRAP-TYPE ENTERPRISE base VARIABLES { power, octets } DESCRIPTION "Dark" ::= 7
END
)";

// Takes base, power and State from BASE-MIB, so it compiles only if the compiler can read that
// module's file.
constexpr auto ImportingMib = R"(MORE-MIB DEFINITIONS ::= BEGIN
IMPORTS base, power, State FROM BASE-MIB OBJECT-TYPE FROM RFC-1212 TRAP-TYPE FROM RFC-1215;
fan OBJECT-TYPE SYNTAX State ACCESS read-only STATUS mandatory ::= { base 3 }
fanStopped TRAP-TYPE ENTERPRISE base VARIABLES { fan, power } ::= 8
END
)";

/// Gives the path of the compiled MIB, or nothing.
QString Compile(const QString& name, const QByteArray& source)
{
    WriteFile(ScratchPath(name + ".mib"), source);
    CompileObserver unattended;
    const std::atomic<bool> cancel = false;
    CMibCompiler compiler(CompilerSettings::Load(), unattended, cancel);
    const QString path = CombinePath(GetCompiledDir(), name + ".MIC");
    // An empty path tells the callers that nothing was saved. The source goes to the scratch
    // folder, so the data folder receives only what the compiler writes.
    return CMibCompiler::WasSaved(compiler.CompileToFile({ScratchPath(name + ".mib")}, path)) ? path : QString();
}

/// Opens every branch as a user would, and gives the number of items.
int Browse(CMibTree& tree, QTreeWidgetItem* item)
{
    // A damaged file may give no item at all, which counts as an empty tree.
    if (!item)
        return 0;
    // Must come before the loop, which sees only the children that exist by then. The count
    // includes the item itself, so a branch with two leaves gives 3.
    tree.LoadChildren(item);
    CMibTree::GetInfoTip(item);
    int count = 1;
    for (int index = 0; index < item->childCount(); ++index)
        count += Browse(tree, item->child(index));
    return count;
}

QString WriteCompiled()
{
    return Compile("Base", BaseMib);
}

// Reads the same file in three ways: preloaded with its traps, branch by branch in the tree, and
// whole. What was read whole is written back over the file, so that a damaged tree also passes
// through the writer.
bool ReadCompiled(const QString& path)
{
    LTreeNode preloaded;
    TrapMap traps;
    PreLoadMicFiles(preloaded, GetCompiledDir(), {"Base"}, &traps);
    CMibTree tree;
    const int items = Browse(tree, tree.LoadMicFile(nullptr, path));
    const std::unique_ptr<LTreeNode> whole = ReadCompiledMib(path);
    return whole && WriteCompiledMib(*whole, path) && items > 6 && !traps.empty();
}

QString WriteModule()
{
    // The module file is a by-product of compiling. The result can be ignored here, because the
    // test itself checks that the returned path exists.
    WriteCompiled();
    return CombinePath(CompilerSettings::Load().mimDir, "BASE-MIB.MIM");
}

bool ImportModule(const QString& path)
{
    return QFile::exists(path) && !Compile("More", ImportingMib).isEmpty();
}

// Has three uses that must agree: the requests kept in the device type, the tabs that the device
// remembers, and the number of views that must open, which is 4.
const QStringList RequestsThatRun{"Lists/UDP", "Tables/ARP", "Charts/Interface 1/Traffic", "Forms/Interface"};

void KeepOnly(LTreeNode& folder, const QStringList& requests)
{
    // Works from the leaves up. A request stays if its path is listed, and a folder is pruned
    // first and then dropped if nothing is left in it. A folder whose requests are all unlisted
    // thus disappears together with them.
    std::erase_if(folder.m_children, [&](const auto& child) {
        if (IsRequestKind(child->m_kind))
            return !requests.contains(GetTreeNodePath(child.get()));
        KeepOnly(*child, requests);
        return child->m_children.empty();
    });
}

/// One stock request of every kind, and a subtype.
QString WriteRig()
{
    LTreeNode top;
    LoadRequests(top, InstallStockFile("RFC1213.MIR"), true);
    LTreeNode& type = *top.m_children.at(0);
    // The expressions and the trap are kept for reading only. They are not among the requests that
    // RunRig opens as tabs.
    KeepOnly(type, RequestsThatRun + QStringList{"Expressions/Bits in", "Expressions/Bits out", "Traps/SNMPv1/linkUp"});
    CRootNode& root = *type.Data<CRootNode>();
    root.m_subtypes = std::make_shared<LTreeNode>(ItemKind::SubtypeTop);
    // Each call returns the node that it added, so Big ends up inside Core. ReadRig asks for Core
    // by name.
    root.m_subtypes->AddChild(ItemKind::Folder, "Core").AddChild(ItemKind::Folder, "Big");
    const QString path = GetFullRequestFilePath("Rig");
    return WriteDeviceType(type, path) ? path : QString();
}

bool ReadRig(const QString& path)
{
    CMibTree tree;
    tree.SetSide(TreeSide::DeviceTypes);
    const int items = Browse(tree, tree.LoadMirFile(nullptr, path));
    LTreeNode top;
    // A subtype is addressed by adding its name to the path of the file. The check for children
    // protects the call of front() below.
    const bool loaded = LoadRequests(top, path + "/Core", true) && !top.m_children.empty();
    return loaded && WriteDeviceType(*top.m_children.front(), path) && items > 20;
}

QString InstallRig()
{
    // A console has to run once before the rig is written, so that the stock files are part of the
    // sound content which is restored before each mutation.
    const RunningConsole installsTheStockFiles;
    return WriteRig();
}

/// What loads without complaint may still be nonsense, which shows when it is polled and drawn.
bool RunRig(const QString& path)
{
    // Declared before the console, so it is destroyed after it and can answer for as long as the
    // console polls.
    ScriptedAgent agent;
    // The first columns of the standard interface table and address translation table, with one
    // row each. Column 10 of the first becomes 1.3.6.1.2.1.2.2.1.10.1. Every cell holds the
    // integer 1, whatever type the MIB gives it.
    for (const char* table : {"1.3.6.1.2.1.2.2.1.%1.1", "1.3.6.1.2.1.4.22.1.%1.1"}) {
        for (int column = 1; column <= 22; ++column)
            agent.Set(QString(table).arg(column), AsnAny::Integer(1));
    }
    RunningConsole console(agent.Port());
    CAgentNode& device = console.AddDevice("Lab", path);
    device.m_alarmSchedule.mode = AlarmSchedule::Mode::Never; // A damaged alarm could send its trap anywhere.
    // Set before the device is activated, so that opening it brings up all the requests as tabs
    // without any further clicks.
    device.m_rememberedTabs = RequestsThatRun;
    emit console.Tree().itemActivated(&console.Item("Lab"), 0);
    // Gives null if no window has opened, which is a permitted outcome for a damaged type.
    CAgentFrame* frame = GetAgentFrames().value(0);
    if (!frame)
        return false;

    constexpr std::chrono::milliseconds Quiet(20);
    for (int seen = -1; std::exchange(seen, agent.RequestCount()) != seen;)
        std::ignore = WaitUntil([] { return false; }, Quiet);
    for (ZuRFormView* view : frame->GetViews()) {
        // Each view is brought to the front before it is grabbed, so that every tab is laid out
        // and painted and not just the current one.
        frame->SelectTab(view);
        view->grab();
    }
    return frame->GetViews().size() == RequestsThatRun.size();
}

// Copies names and bytes unchanged and follows the folders down, so the new document has the same
// tree of storages and streams.
void CopyToOld(const zuStream& folder, CompoundElement& storage)
{
    for (const zuStreamPtr& child : folder.Children()) {
        if (child->IsFolder())
            CopyToOld(*child, *storage.CreateStorage(child->Name()));
        else
            storage.CreateStream(child->Name())->Data() = child->ReadBytes(child->Size());
    }
}

QString ToOldFormat(const QString& path)
{
    const zuStoragePtr file = zuStorage::Open(path);
    const std::unique_ptr<CompoundFile> old = CreateDoc(path);
    CopyToOld(*file, *old);
    // A plain copy is not enough for these two. They are read through the current format and
    // written again as serialised objects, each into its own stream and only if the file has them.
    // A compiled MIB and a device type can therefore share this function.
    const auto [settings, subtypes] = GetSettingsAndSubtypes(*file);
    if (settings)
        CArchive(old->CreateStream(SettingsStreamName)->Data(), CArchive::Store).WriteObject(&*settings);
    if (subtypes) {
        CArchive archive(old->CreateStream(SubtypesStreamName)->Data(), CArchive::Store);
        SerializeTree(archive, *subtypes);
    }
    return old->Commit() ? path : QString();
}

// The conversion takes place under the same path, so the second call reads what the first has
// written.
bool ConvertCompiled(const QString& path)
{
    return ConvertMicFile(path) && ReadCompiledMib(path);
}

bool ConvertRig(const QString& path)
{
    LTreeNode top;
    return ConvertMirFile(path) && LoadRequests(top, path, true);
}

// The old formats are made from the current ones, so their rows need no sample files. The row that
// runs a whole console for each mutation has the smallest number.
constexpr StoredFormat MibFormats[] = {
    {"CompiledMib", WriteCompiled, ReadCompiled, 100},
    {"ModuleFile", WriteModule, ImportModule, 60},
    {"DeviceType", WriteRig, ReadRig, 100},
    {"DeviceTypeInUse", InstallRig, RunRig, 10},
    {"OldCompiledMib", [] { return ToOldFormat(WriteCompiled()); }, ConvertCompiled, 60},
    {"OldDeviceType", [] { return ToOldFormat(WriteRig()); }, ConvertRig, 60},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Mibs, Mutation, testing::ValuesIn(MibFormats), Mutation::Name);
