#pragma once

#include <QElapsedTimer>
#include <QStringList>

#include <map>

/// A case of the benchmark. Each registers itself from its own source file:
///
///     const BenchCase walk("walk", "ADDRESS PORT COMMUNITY OID", RunWalk);
///
/// It runs without a display in an empty, temporary data folder, and returns the exit status.
struct BenchCase {
    using Function = int (*)(const QStringList& arguments);

    /// What the case needs of Qt: a case without widgets does not pay for loading the platform and its fonts.
    enum class Application { Widgets, Core };

    /// What a case returns when its arguments are wrong; its usage is then printed.
    static constexpr int BadUsage = 2;

    BenchCase(const char* name, const char* usage, Function run, Application application = Application::Widgets);
    static std::map<QString, const BenchCase*>& All();

    const char* usage;
    Function run;
    Application application;
};

/// "name value" on standard output.
void PrintFigure(const QString& name, double value);

/// "first<TAB>second" on standard output.
void PrintRow(const QString& first, const QString& second);

/// "what: 12.3 ms" on standard error.
void PrintTiming(const QString& what, const QElapsedTimer& timer);

double Milliseconds(const QElapsedTimer& timer);
