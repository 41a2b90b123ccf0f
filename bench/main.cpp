/*
 * Runs the benchmark case that the first argument names, in a home folder taken from the
 * environment or made for this run, and prints how each case is used when the name is unknown or
 * the case turns its arguments down.
 */
#include "BenchCase.h"
#include "ChildProcess.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

int PrintUsage()
{
    for (const auto& [name, benchCase] : BenchCase::All())
        std::fprintf(stderr, "usage: zusnmp_bench %s %s\n", qPrintable(name), benchCase->usage);
    return BenchCase::BadUsage;
}

/// Widgets run on a platform without a display.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, BenchCase::Application kind)
{
    if (kind == BenchCase::Application::Core)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Qt chooses its platform plugin while the QApplication is constructed, so the variable must
    // be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    QString home = qEnvironmentVariable(ChildHomeVariable);
    // Declared before the application, so the temporary folder is removed only after the
    // application has been destroyed.
    std::optional<QTemporaryDir> ownHome;
    if (home.isEmpty())
        home = ownHome.emplace().path();
    qputenv("TARVENOR_HOME", home.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.toLocal8Bit());
    const auto found = BenchCase::All().find(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (found == BenchCase::All().end())
        return PrintUsage();
    const std::unique_ptr<QCoreApplication> application = MakeApplication(argc, argv, found->second->application);

    const QStringList arguments = QCoreApplication::arguments();
    // Leaves out the program's name and the case's name.
    const int status = found->second->run(arguments.mid(2));
    return status == BenchCase::BadUsage ? PrintUsage() : status;
}
