/*
 * Measures the MIB compiler and the lookup of what it produced. The sources are compiled into one
 * .mic file; the save case stops there, while the other two read the file back through a visitor.
 * The compile case prints each definition visited, and the lookup case collects the OIDs, preloads
 * the file and looks them up in a long loop.
 */
#include "BenchCase.h"

#include "core/Paths.h"
#include "mibcompiler/MibCompiler.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/OidLookup.h>
#include <zusnmp/Preload.h>

#include <iostream>
#include <random>

namespace {

// Names the file that CompileAndSave writes and, without the extension, the entry that RunLookup
// registers for preloading; the two must agree.
const QString ResultName = "Bench";

using Visitor = std::function<void(const QString& name, const QString& oid)>;

// Goes depth first and builds each OID on the way down: with the prefix "1.3." and the
// sub-identifier 6, the node is "1.3.6" and its children get the prefix "1.3.6.". An element that
// holds neither a trap nor a node is passed over with all below it.
void VisitBranches(const std::vector<zuStreamPtr>& elements, const QString& prefix, const Visitor& visit)
{
    for (const zuStreamPtr& element : elements) {
        if (!element->IsFolder())
            continue;
        const std::vector<zuStreamPtr> children = element->Children();
        const std::optional<MibEntry> entry = ReadMibEntry(*element, children);
        const CItemData* data = entry ? entry->data.get() : nullptr;
        if (const auto* trap = dynamic_cast<const CTrapNode*>(data)) {
            // A trap brings its own key, so the prefix plays no part, and its children are not
            // visited.
            visit(trap->m_name, trap->Key());
        } else if (const auto* object = dynamic_cast<const CMibNode*>(data)) {
            const QString oid = prefix + QString::number(object->m_subId);
            // A node without a label is not reported, but its number still counts in the OIDs of
            // its children.
            if (!object->m_label.isEmpty())
                visit(object->m_label, oid);
            VisitBranches(children, oid + '.', visit);
        }
    }
}

/// Takes the definitions straight from the file: a tree of them all would cost more than the reading.
bool ReadBack(const QString& path, const Visitor& visit)
{
    const zuStoragePtr file = OpenMic(path);
    if (!file)
        return false;
    // Held until the return, so that it covers both the visit and the check for damage.
    const auto lock = file->LockForReading();
    const zuStreamPtr tree = file->OpenStream(MibTreeStorageName);
    if (tree)
        VisitBranches(tree->Children(), {}, visit);
    // Damage is asked about after the reading, so the visitor may already have received
    // definitions when this returns false.
    return tree && !file->IsDamaged();
}

/// Compiles as the wizard does, going on past missing imports; the log goes to standard error.
std::optional<QString> CompileAndSave(const QStringList& sources)
{
    CompilerSettings settings = CompilerSettings::Load();
    // Must be worked out before compiledDir is changed below: the result belongs in the configured
    // folder, while the compiler is given the stock folder.
    const QString target = CombinePath(settings.compiledDir, ResultName + ".mic");
    Files::CreateFolderPath(settings.compiledDir);
    settings.compiledDir = DataFolder::SharedPath() + "/stock";

    QElapsedTimer timer;
    timer.start();
    CompileObserver unattended;
    const std::atomic<bool> cancel = false;
    CMibCompiler compiler(settings, unattended, cancel);
    const bool saved = CMibCompiler::WasSaved(compiler.CompileToFile(sources, target));
    std::cerr << qPrintable(compiler.GetLogLines().join('\n')) << '\n';
    // ScaleBench.cpp finds this line on standard error by its exact text, so a change of the label
    // must be made there too.
    PrintTiming("compile and save", timer);
    return saved ? std::optional(target) : std::nullopt;
}

/// Compiles as the wizard does, and visits what the saved file defines.
bool CompileAndRead(const QStringList& sources, const Visitor& visit)
{
    const std::optional<QString> target = CompileAndSave(sources);
    QElapsedTimer timer;
    timer.start();
    // After a failed compilation nothing is read, but the timing is still printed.
    const bool read = target && ReadBack(*target, visit);
    PrintTiming("read back", timer);
    return read;
}

int RunCompile(const QStringList& sources)
{
    if (sources.isEmpty())
        return BenchCase::BadUsage;
    // Prints one line for each definition; the scale case counts these lines to learn how many
    // there were.
    return CompileAndRead(sources, PrintRow) ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// What the user waits for in the wizard, and nothing more: for comparing processes.
int RunSave(const QStringList& sources)
{
    if (sources.isEmpty())
        return BenchCase::BadUsage;
    return CompileAndSave(sources) ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// About the size and shape of the standard MIBs: 300 branches, each with 8 tables of 10 columns.
QString GenerateSource()
{
    // Yields 300 * 8 * 10 = 24000 columns, under 2400 entries.
    QString text = "BENCH-MIB DEFINITIONS ::= BEGIN\n";
    for (int branch = 0; branch < 300; ++branch) {
        const QString name = QString("branch%1").arg(branch);
        text += QString("%1 OBJECT IDENTIFIER ::= { mib-2 %2 }\n").arg(name).arg(100 + branch);
        for (int table = 1; table <= 8; ++table) {
            text += QString("%1Entry%2 OBJECT IDENTIFIER ::= { %1 objects(1) table(%2) 1 }\n").arg(name).arg(table);
            for (int column = 1; column <= 10; ++column) {
                // Columns 5 and 10 get an enumeration, so a fifth of the columns have named
                // values.
                const QString syntax = column % 5 == 0 ? "INTEGER { up(1), down(2), testing(3) }" : "Counter32";
                text += QString("%1Table%2Column%3 OBJECT-TYPE SYNTAX %4 MAX-ACCESS read-only STATUS current "
                                "::= { %1Entry%2 %3 }\n")
                            .arg(name, QString::number(table), QString::number(column), syntax);
            }
        }
    }
    const QString path = CombinePath(DataFolder::SnmpPath(), "bench.mib");
    Files::CreateFolderPath(DataFolder::SnmpPath());
    return Files::WriteWhole(path, (text + "END\n").toLatin1()) ? path : QString();
}

int RunLookup(const QStringList& sources)
{
    std::vector<std::string> oids;
    const bool compiled =
        CompileAndRead(sources.isEmpty() ? QStringList(GenerateSource()) : sources,
                       [&](const QString&, const QString& oid) { oids.push_back(oid.toStdString() + ".0"); });
    // The list of files to preload must be saved before DoPreloadMic is called.
    if (!compiled || oids.empty() || !RegSavePreloadMics({ResultName}))
        return EXIT_FAILURE;
    // Shuffled so that the lookups do not follow the order of the tree. The generator has its
    // default seed, which gives the same order on each run.
    std::ranges::shuffle(oids, std::mt19937());

    QElapsedTimer timer;
    timer.start();
    DoPreloadMic();
    PrintFigure("preload_ms", Milliseconds(timer));

    constexpr size_t Lookups = 2'000'000;
    size_t found = 0;
    // Starting again leaves the preload out of the lookup figure.
    timer.start();
    for (size_t index = 0; index < Lookups; ++index) {
        tagOID_DATA data{};
        // Counts the successes: a single OID that is not found fails the case at the end.
        found += GetOidData(oids[index % oids.size()].c_str(), &data) == OidLookup::Found;
        ClearOidData(&data);
    }
    // With 2,000,000 lookups in 500 ms, this gives 4,000,000 a second.
    PrintFigure("lookups_per_second", Lookups * 1000.0 / Milliseconds(timer));
    PrintFigure("definitions", static_cast<double>(oids.size()));
    ShutdownPreloadMic();
    return found == Lookups ? EXIT_SUCCESS : EXIT_FAILURE;
}

const BenchCase compile("compile", "FILE...", RunCompile, BenchCase::Application::Core);
const BenchCase lookup("lookup", "[FILE...]", RunLookup);
const BenchCase save("save", "FILE...", RunSave, BenchCase::Application::Core);

} // namespace
