#include "BenchCase.h"
#include "ChildProcess.h"
#include "VendorMibs.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const QList<int> DefaultCounts = {250, 500, 1000, 2000};

struct CompileRun {
    int definitions = 0;
    double compileMilliseconds = 0;
    double peakMegabytes = 0;
};

/// Runs `zusnmp_bench compile` on the files in a process of its own, with a data folder of its own, so that its
/// peak memory is its own and no module is compiled already.
std::optional<ChildCost> RunCompileCase(const QStringList& paths, const QTemporaryDir& scratch)
{
    std::vector<QByteArray> arguments{QFile::encodeName(QCoreApplication::applicationFilePath()), "compile"};
    for (const QString& path : paths)
        arguments.push_back(QFile::encodeName(path));
    return RunChild(arguments, EnvironmentWith(ChildHomeVariable, QFile::encodeName(scratch.filePath("home"))),
                    scratch.filePath("out"), scratch.filePath("err"));
}

std::optional<CompileRun> Measure(const QStringList& paths)
{
    const QTemporaryDir scratch;
    const std::optional<ChildCost> cost = RunCompileCase(paths, scratch);
    QFile output(scratch.filePath("out"));
    QFile log(scratch.filePath("err"));
    if (!cost || !output.open(QIODevice::ReadOnly) || !log.open(QIODevice::ReadOnly))
        return std::nullopt;

    // The compile case gives its own time on standard error, without its start and its reading back.
    static const QRegularExpression timing(R"(^compile and save: ([0-9.]+) ms$)", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = timing.match(QString::fromUtf8(log.readAll()));
    if (!match.hasMatch())
        return std::nullopt;
    return CompileRun{static_cast<int>(output.readAll().count('\n')), match.captured(1).toDouble(),
                      cost->peakMegabytes};
}

/// Compiles and saves ever more of a generated set of modules, so that growth shows.
int RunScale(const QStringList& arguments)
{
    QList<int> counts;
    for (const QString& argument : arguments.mid(1))
        counts << argument.toInt();
    if (arguments.isEmpty() || counts.contains(0))
        return BenchCase::BadUsage;
    if (counts.isEmpty())
        counts = DefaultCounts;

    const QStringList paths = WriteVendorMibs(arguments.front(), std::ranges::max(counts));
    if (paths.isEmpty())
        return EXIT_FAILURE;
    for (const int count : counts) {
        const std::optional<CompileRun> run = Measure(paths.first(count));
        if (!run)
            return EXIT_FAILURE;
        const QString prefix = QString("modules_%1_").arg(count);
        PrintFigure(prefix + "definitions", run->definitions);
        PrintFigure(prefix + "seconds", run->compileMilliseconds / 1000);
        PrintFigure(prefix + "peak_mb", run->peakMegabytes);
        PrintFigure(prefix + "definitions_per_second", run->definitions * 1000 / run->compileMilliseconds);
    }
    return EXIT_SUCCESS;
}

const BenchCase scale("scale", "FOLDER [MODULES...]", RunScale);

} // namespace
