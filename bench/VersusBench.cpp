/*
 * Measures a compile and save of a set of MIB files against snmptranslate reading the same set, in
 * time and in memory. SelectFiles takes the files of the given folders and fills the set up with
 * generated ones. Each round then runs both programs as child processes, one after the other, and
 * Figures gathers their costs. Medians and ratios are printed once all rounds are through, so a
 * failed run leaves none.
 */
#include "BenchCase.h"
#include "ChildProcess.h"
#include "VendorMibs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <iostream>

namespace {

/// Paired runs, ours and the other one's in turn, so that both see the machine as it is then.
constexpr int Rounds = 3;

struct Figures {
    std::vector<double> wall;
    std::vector<double> processor;
    std::vector<double> peak;

    void Add(const ChildCost& cost)
    {
        wall.push_back(cost.wallSeconds);
        processor.push_back(cost.processorSeconds);
        peak.push_back(cost.peakMegabytes);
    }
};

// Takes a copy, so that sorting leaves the caller's order alone. The list must not be empty; of
// three values it gives the second, of an even number the upper of the middle two.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The real modules first, then as many generated ones as make `total` files.
struct FileSet {
    // Both lists must describe the same files: our run is given the paths, the translator only the
    // folders.
    QStringList paths;
    QStringList folders;
};

std::optional<FileSet> SelectFiles(int total, const QStringList& folders, const QString& generated)
{
    FileSet set{{}, folders};
    for (const QString& folder : folders) {
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
            set.paths << QDir(folder).filePath(name);
    }
    if (set.paths.size() > total)
        return std::nullopt;
    // With a total of 100 and 60 files in the folders, 40 are generated: 13 root modules, 13 of
    // textual conventions and 14 of products.
    const int missing = total - static_cast<int>(set.paths.size());
    if (missing > 0) {
        const QStringList written = WriteVendorMibs(generated, missing);
        if (written.isEmpty())
            return std::nullopt;
        set.paths << written;
        set.folders << generated;
    }
    return set;
}

/// A process that compiles and saves as the wizard does, in a data folder of its own.
std::optional<ChildCost> RunOurs(const FileSet& set, const QTemporaryDir& scratch, int round)
{
    // Starts this same program again with the save command. A home for each round keeps one round
    // from finding what an earlier one saved.
    std::vector<QByteArray> arguments{QFile::encodeName(QCoreApplication::applicationFilePath()), "save"};
    for (const QString& path : set.paths)
        arguments.push_back(QFile::encodeName(path));
    const QByteArray home = QFile::encodeName(scratch.filePath(QString("home%1").arg(round)));
    return RunChild(arguments, EnvironmentWith(ChildHomeVariable, home), scratch.filePath("ours.out"),
                    scratch.filePath("ours.err"));
}

/// Net-SNMP's translator reading every module of the same folders, and printing all it defines.
std::optional<ChildCost> RunTranslator(const QString& program, const FileSet& set, const QTemporaryDir& scratch)
{
    const std::vector<QByteArray> arguments{QFile::encodeName(program), "-m", "ALL", "-Tz"};
    // MIBDIRS takes the place of the translator's default folders. It is split at colons, so no
    // folder's path may contain one.
    return RunChild(arguments, EnvironmentWith("MIBDIRS", QFile::encodeName(set.folders.join(':'))),
                    scratch.filePath("translator.out"), scratch.filePath("translator.err"));
}

void Report(const char* who, int round, const ChildCost& cost)
{
    std::cerr << who << ' ' << round << ": " << cost.wallSeconds << " s, " << cost.processorSeconds
              << " s of processor time, " << cost.peakMegabytes << " MB at peak\n";
}

// Each median is taken on its own, so the three may come from different rounds.
void PrintMedians(const QString& prefix, const Figures& figures)
{
    PrintFigure(prefix + "wall_s", Median(figures.wall));
    PrintFigure(prefix + "processor_s", Median(figures.processor));
    PrintFigure(prefix + "peak_mb", Median(figures.peak));
}

/// Our compile and save of a set of files beside `snmptranslate -m ALL -Tz` on the same files.
int RunVersus(const QStringList& arguments)
{
    // A missing or non-numeric argument becomes 0 here, which the test below turns down along with
    // negative totals.
    const int total = arguments.value(0).toInt();
    if (total <= 0 || arguments.size() < 2)
        return BenchCase::BadUsage;
    const QString program = QStandardPaths::findExecutable("snmptranslate");
    // Holds the generated modules, the homes and the output of the children, and removes them when
    // it goes out of scope, so it must outlive every run.
    const QTemporaryDir scratch;
    const std::optional<FileSet> set = SelectFiles(total, arguments.mid(1), scratch.filePath("generated"));
    if (program.isEmpty() || !set) {
        std::cerr << (program.isEmpty() ? "snmptranslate is not installed\n" : "the folders hold more files\n");
        return EXIT_FAILURE;
    }

    Figures ours;
    Figures theirs;
    for (int round = 1; round <= Rounds; ++round) {
        const std::optional<ChildCost> our = RunOurs(*set, scratch, round);
        const std::optional<ChildCost> their = RunTranslator(program, *set, scratch);
        // Both have been run by now; when neither gave a result, only the compile is named.
        if (!our || !their) {
            std::cerr << (our ? "snmptranslate" : "the compile") << " failed\n";
            return EXIT_FAILURE;
        }
        Report("ours", round, *our);
        Report("snmptranslate", round, *their);
        ours.Add(*our);
        theirs.Add(*their);
    }
    PrintFigure("files", static_cast<double>(set->paths.size()));
    PrintMedians("ours_", ours);
    PrintMedians("snmptranslate_", theirs);
    // A ratio of medians, not a median of ratios. Above 1 ours took more: 6 s against 4 s gives
    // 1.5.
    PrintFigure("wall_ratio", Median(ours.wall) / Median(theirs.wall));
    PrintFigure("processor_ratio", Median(ours.processor) / Median(theirs.processor));
    PrintFigure("memory_ratio", Median(ours.peak) / Median(theirs.peak));
    return EXIT_SUCCESS;
}

const BenchCase versus("versus", "FILES FOLDER...", RunVersus);

} // namespace
