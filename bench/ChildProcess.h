#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include <sys/resource.h>

/// What a child process cost, as its parent saw it.
struct ChildCost {
    double wallSeconds = 0;
    double processorSeconds = 0; ///< User and system time of the child and its threads.
    double peakMegabytes = 0;
    double startSeconds = 0; ///< Of the monotonic clock, when it was started.
};

/// Runs `arguments` (the program's path first) with `environment`, standard output and error going to the files
/// named, and waits for it. Nothing when it cannot be started, is killed, or exits with another status than 0.
std::optional<ChildCost> RunChild(const std::vector<QByteArray>& arguments, const std::vector<QByteArray>& environment,
                                  const QString& outputPath, const QString& errorPath);

/// Prints, as figures, what this process has cost so far and the time of the monotonic clock, for a parent that
/// would leave out what it does after that.
void PrintProcessCost();

/// The cost that a child printed with PrintProcessCost() on its standard output, from its start to that moment.
std::optional<ChildCost> ReportedCost(const ChildCost& child, const QString& outputPath);

/// The environment of this process.
std::vector<QByteArray> Environment();

/// The environment of this process with `name` set to `value` in place of what it held.
std::vector<QByteArray> EnvironmentWith(const QByteArray& name, const QByteArray& value);
