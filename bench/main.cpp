#include "BenchCase.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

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
    const QTemporaryDir home;
    qputenv("TARVENOR_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    const QStringList arguments = QApplication::arguments();
    const auto found = BenchCase::All().find(arguments.value(1));
    if (found == BenchCase::All().end())
        return PrintUsage();
    const int status = found->second->run(arguments.mid(2));
    return status == BenchCase::BadUsage ? PrintUsage() : status;
}
