#include "BenchCase.h"

#include "core/Paths.h"
#include "mib/files/CompiledMibFile.h"
#include "mibcompiler/MibCompiler.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>
#include <zusnmp/OidLookup.h>
#include <zusnmp/Preload.h>

#include <QFile>

#include <iostream>
#include <random>

namespace {

const QString ResultName = "Bench";

using Visitor = std::function<void(const QString& name, const QString& oid)>;

void ForEachDefinition(const LTreeNode& parent, const QString& prefix, const Visitor& visit)
{
    for (const auto& child : parent.m_children) {
        if (const auto* trap = child->Data<CTrapNode>()) {
            visit(trap->m_name, trap->Key());
        } else if (const auto* object = child->Data<CMibNode>()) {
            const QString oid = prefix + QString::number(object->m_subId);
            if (!object->m_label.isEmpty())
                visit(object->m_label, oid);
            ForEachDefinition(*child, oid + '.', visit);
        }
    }
}

/// Compiles as the wizard does, and reads the saved file back.
std::unique_ptr<LTreeNode> CompileAndRead(const QStringList& sources)
{
    CompilerSettings settings = CompilerSettings::Load();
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
    PrintTiming("compile and save", timer);

    timer.start();
    std::unique_ptr<LTreeNode> tree = saved ? ReadCompiledMib(target) : nullptr;
    PrintTiming("read back", timer);
    return tree;
}

int RunCompile(const QStringList& sources)
{
    if (sources.isEmpty())
        return BenchCase::BadUsage;
    const std::unique_ptr<LTreeNode> tree = CompileAndRead(sources);
    if (tree)
        ForEachDefinition(*tree, {}, PrintRow);
    return tree ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// About the size and shape of the standard MIBs: 300 branches, each with 8 tables of 10 columns.
QString GenerateSource()
{
    QString text = "BENCH-MIB DEFINITIONS ::= BEGIN\n";
    for (int branch = 0; branch < 300; ++branch) {
        const QString name = QString("branch%1").arg(branch);
        text += QString("%1 OBJECT IDENTIFIER ::= { mib-2 %2 }\n").arg(name).arg(100 + branch);
        for (int table = 1; table <= 8; ++table) {
            text += QString("%1Entry%2 OBJECT IDENTIFIER ::= { %1 objects(1) table(%2) 1 }\n").arg(name).arg(table);
            for (int column = 1; column <= 10; ++column) {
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
    const std::unique_ptr<LTreeNode> tree = CompileAndRead(sources.isEmpty() ? QStringList(GenerateSource()) : sources);
    std::vector<std::string> oids;
    if (tree)
        ForEachDefinition(*tree, {},
                          [&](const QString&, const QString& oid) { oids.push_back(oid.toStdString() + ".0"); });
    if (oids.empty() || !RegSavePreloadMics({ResultName}))
        return EXIT_FAILURE;
    std::ranges::shuffle(oids, std::mt19937());

    QElapsedTimer timer;
    timer.start();
    DoPreloadMic();
    PrintFigure("preload_ms", Milliseconds(timer));

    constexpr size_t Lookups = 2'000'000;
    size_t found = 0;
    timer.start();
    for (size_t index = 0; index < Lookups; ++index) {
        tagOID_DATA data{};
        found += GetOidData(oids[index % oids.size()].c_str(), &data) == OidLookup::Found;
        ClearOidData(&data);
    }
    PrintFigure("lookups_per_second", Lookups * 1000.0 / Milliseconds(timer));
    PrintFigure("definitions", static_cast<double>(oids.size()));
    ShutdownPreloadMic();
    return found == Lookups ? EXIT_SUCCESS : EXIT_FAILURE;
}

const BenchCase compile("compile", "FILE...", RunCompile);
const BenchCase lookup("lookup", "[FILE...]", RunLookup);

} // namespace
