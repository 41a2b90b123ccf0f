#include "BenchCase.h"
#include "ChildProcess.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

int PrintUsage()
{
    for (const auto& [name, benchCase] : BenchCase::All())
        std::fprintf(stderr, "usage: zusnmp_bench %s %s\n", qPrintable(name), benchCase->usage);
    return BenchCase::BadUsage;
}

} // namespace

int main(int argc, char** argv)
{
    QString home = qEnvironmentVariable(ChildHomeVariable);
    std::optional<QTemporaryDir> ownHome;
    if (home.isEmpty())
        home = ownHome.emplace().path();
    qputenv("TARVENOR_HOME", home.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    const QStringList arguments = QApplication::arguments();
    const auto found = BenchCase::All().find(arguments.value(1));
    if (found == BenchCase::All().end())
        return PrintUsage();
    const int status = found->second->run(arguments.mid(2));
    return status == BenchCase::BadUsage ? PrintUsage() : status;
}
