#include "BenchCase.h"
#include "VendorMibs.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const QList<int> DefaultCounts = {250, 500, 1000, 2000};
constexpr double KilobytesPerMegabyte = 1024.0;

struct CompileRun {
    int definitions = 0;
    double compileMilliseconds = 0;
    double peakMegabytes = 0;
};

/// The environment of a child that has a data folder of its own, so that no module is compiled already.
std::vector<QByteArray> ChildEnvironment(const QString& home)
{
    std::vector<QByteArray> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!QByteArray(*variable).startsWith("TARVENOR_HOME="))
            variables.emplace_back(*variable);
    }
    variables.push_back("TARVENOR_HOME=" + QFile::encodeName(home));
    return variables;
}

std::vector<char*> Pointers(std::vector<QByteArray>& texts)
{
    std::vector<char*> pointers;
    for (QByteArray& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Runs `zusnmp_bench compile` on the files in a process of its own, whose peak memory is then its own.
std::optional<rusage> RunCompileCase(const QStringList& paths, const QTemporaryDir& scratch)
{
    std::vector<QByteArray> arguments{QFile::encodeName(QCoreApplication::applicationFilePath()), "compile"};
    for (const QString& path : paths)
        arguments.push_back(QFile::encodeName(path));
    std::vector<QByteArray> environment = ChildEnvironment(scratch.filePath("home"));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, QFile::encodeName(scratch.filePath("out")),
                                     O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, QFile::encodeName(scratch.filePath("err")),
                                     O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    pid_t child = 0;
    const int failure = posix_spawn(&child, arguments.front().constData(), &actions, nullptr,
                                    Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    rusage usage{};
    if (failure != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != EXIT_SUCCESS)
        return std::nullopt;
    return usage;
}

std::optional<CompileRun> Measure(const QStringList& paths)
{
    const QTemporaryDir scratch;
    const std::optional<rusage> usage = RunCompileCase(paths, scratch);
    QFile output(scratch.filePath("out"));
    QFile log(scratch.filePath("err"));
    if (!usage || !output.open(QIODevice::ReadOnly) || !log.open(QIODevice::ReadOnly))
        return std::nullopt;

    // The compile case gives its own time on standard error, without its start and its reading back.
    static const QRegularExpression timing(R"(^compile and save: ([0-9.]+) ms$)", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = timing.match(QString::fromUtf8(log.readAll()));
    if (!match.hasMatch())
        return std::nullopt;
    return CompileRun{static_cast<int>(output.readAll().count('\n')), match.captured(1).toDouble(),
                      static_cast<double>(usage->ru_maxrss) / KilobytesPerMegabyte};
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
