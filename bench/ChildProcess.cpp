/*
 * Runs a program as a child process and reports what it cost. The spawn sends the child's output
 * to files, wait4 then yields the exit status together with the resource usage of that one child,
 * and the wall time is taken around both. The texts passed to the spawn are held as byte arrays,
 * with arrays of pointers into them made just for the call.
 */
#include "ChildProcess.h"

#include <QFile>

#include <ctime>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr double KilobytesPerMegabyte = 1024.0;
constexpr double MicrosecondsPerSecond = 1e6;
constexpr double NanosecondsPerSecond = 1e9;

double MonotonicSeconds()
{
    // The monotonic clock does not jump when the system time is set, so a difference of two
    // readings is a true duration.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / NanosecondsPerSecond;
}

// The pointers lead into the buffers of `texts`, which must outlive them and stay unchanged. The
// closing null marks the end of the array for posix_spawn.
std::vector<char*> Pointers(std::vector<QByteArray>& texts)
{
    std::vector<char*> pointers;
    for (QByteArray& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

double Seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / MicrosecondsPerSecond;
}

ChildCost CostOf(const rusage& usage)
{
    // The wall time is not part of rusage; RunChild fills it in. Linux gives ru_maxrss in
    // kilobytes, so 2048 becomes 2.0.
    return {0, Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / KilobytesPerMegabyte};
}

/// Closes the actions however the spawn goes.
class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&m_actions); }
    // A copy would destroy the same actions a second time.
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    void Redirect(int descriptor, const QString& path)
    {
        // The file is opened in the child, not here. The encoded path may be a temporary, since
        // the call copies it.
        posix_spawn_file_actions_addopen(&m_actions, descriptor, QFile::encodeName(path).constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    }
    const posix_spawn_file_actions_t* get() const { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions{};
};

std::vector<QByteArray> Environment()
{
    std::vector<QByteArray> variables;
    for (char** variable = environ; *variable != nullptr; ++variable)
        variables.emplace_back(*variable);
    return variables;
}

} // namespace

std::optional<ChildCost> RunChild(const std::vector<QByteArray>& arguments, const std::vector<QByteArray>& environment,
                                  const QString& outputPath, const QString& errorPath)
{
    SpawnActions actions;
    actions.Redirect(STDOUT_FILENO, outputPath);
    actions.Redirect(STDERR_FILENO, errorPath);
    // Copies, because posix_spawn wants pointers to non-const characters and the caller's texts
    // are const.
    std::vector<QByteArray> argumentTexts = arguments;
    std::vector<QByteArray> environmentTexts = environment;

    const double start = MonotonicSeconds();
    pid_t child = 0;
    // The first argument is both the path and argv[0], so `arguments` must not be empty. The path
    // is used as it stands, without a search of PATH. A failure comes back as the return value,
    // not as -1.
    if (posix_spawn(&child, argumentTexts.front().constData(), actions.get(), nullptr, Pointers(argumentTexts).data(),
                    Pointers(environmentTexts).data()) != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    const bool waited = wait4(child, &status, 0, &usage) == child;
    const double end = MonotonicSeconds();
    // The exit status has a meaning only after a normal exit, so WIFEXITED is asked first; it is
    // false for a child killed by a signal.
    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        return std::nullopt;
    ChildCost cost = CostOf(usage);
    cost.wallSeconds = end - start;
    return cost;
}

std::vector<QByteArray> EnvironmentWith(const QByteArray& name, const QByteArray& value)
{
    std::vector<QByteArray> variables = Environment();
    // The '=' belongs to the comparison: replacing HOME must not remove HOMEPAGE=x.
    std::erase_if(variables, [&](const QByteArray& variable) { return variable.startsWith(name + '='); });
    variables.push_back(name + '=' + value);
    return variables;
}
