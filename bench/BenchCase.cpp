/*
 * Keeps the registry of benchmark cases, which the constructors of static objects fill, and prints
 * results. Figures and rows go to standard output and timings to standard error, so that
 * measurements can be read apart from the progress notes.
 */
#include "BenchCase.h"

#include <chrono>
#include <cstdio>

BenchCase::BenchCase(const char* name, const char* usage, Function run, Application application)
    : usage(usage), run(run), application(application)
{
    All()[name] = this;
}

std::map<QString, const BenchCase*>& BenchCase::All()
{
    // Built on first use, so that cases can register during static initialisation, whichever
    // source file is initialised first.
    static std::map<QString, const BenchCase*> cases;
    return cases;
}

void PrintFigure(const QString& name, double value)
{
    std::printf("%s %.3f\n", qUtf8Printable(name), value);
}

void PrintRow(const QString& first, const QString& second)
{
    std::printf("%s\t%s\n", qUtf8Printable(first), qUtf8Printable(second));
}

void PrintTiming(const QString& what, const QElapsedTimer& timer)
{
    std::fprintf(stderr, "%s: %.1f ms\n", qUtf8Printable(what), Milliseconds(timer));
}

double Milliseconds(const QElapsedTimer& timer)
{
    return std::chrono::duration<double, std::milli>(std::chrono::nanoseconds(timer.nsecsElapsed())).count();
}
