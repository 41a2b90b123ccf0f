#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include <sys/resource.h>

/// Names the empty data folder of a child that runs a case of the benchmark, which its parent removes once it has
/// measured: the removal of the child's files is then neither timed nor left to slow the next child down.
inline constexpr char ChildHomeVariable[] = "ZUSNMP_BENCH_HOME";

/// What a child process cost, as its parent saw it.
struct ChildCost {
    double wallSeconds = 0;
    double processorSeconds = 0; ///< User and system time of the child and its threads.
    double peakMegabytes = 0;
};

/// Runs `arguments` (the program's path first) with `environment`, standard output and error going to the files
/// named, and waits for it. Nothing when it cannot be started, is killed, or exits with another status than 0.
std::optional<ChildCost> RunChild(const std::vector<QByteArray>& arguments, const std::vector<QByteArray>& environment,
                                  const QString& outputPath, const QString& errorPath);

/// The environment of this process with `name` set to `value` in place of what it held.
std::vector<QByteArray> EnvironmentWith(const QByteArray& name, const QByteArray& value);
