/*
 * Starts a program with fork() and execve(), collects its output through non-blocking pipes and
 * sees to its end. The constructor prepares everything that the child needs before the fork; the
 * child only rewires its descriptors, changes directory and user, and executes. Output reaches the
 * streams' buffers through Drain(), called either by the event loop's notifiers or by Collect()
 * when a test waits. Reap() alone stores the exit status, and the other methods judge by it
 * whether the process still exists.
 */
#include "support/ChildProcess.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

// The exit code for any step that fails in the child after the fork. The parent sees it as an
// ordinary exit with 127, not as an exception.
constexpr int CannotExecute = 127;
constexpr int EndPollMs = 10;
constexpr size_t ReadSize = 65536;

// Reads errno, so it has to follow the failed call directly.
[[noreturn]] void ThrowSystemError(const char* call)
{
    throw std::system_error(errno, std::generic_category(), call);
}

struct Pipe {
    FileDescriptor read;
    FileDescriptor write;
};

Pipe MakePipe()
{
    // Close-on-exec, so that no other program keeps one open, which would hide its end.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        ThrowSystemError("pipe2");
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

// Drain() reads until nothing is left, and would hang on a blocking pipe as soon as that is empty.
void MakeNonBlocking(const FileDescriptor& descriptor)
{
    if (fcntl(descriptor.Get(), F_SETFL, fcntl(descriptor.Get(), F_GETFL) | O_NONBLOCK) != 0)
        ThrowSystemError("fcntl");
}

/// The texts as execve() takes them. They are made before fork(), after which the child may not allocate.
class ExecTexts {
public:
    explicit ExecTexts(const QStringList& texts)
    {
        for (const QString& text : texts)
            m_texts.push_back(text.toLocal8Bit());
        // Pointers are taken in a second pass, once the list of texts is complete. They are valid
        // only as long as this object lives.
        for (QByteArray& text : m_texts)
            m_pointers.push_back(text.data());
        // execve() finds the end of the array by this null.
        m_pointers.push_back(nullptr);
    }

    char* const* Get() const { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_texts;
    std::vector<char*> m_pointers;
};

/// What the child does between fork() and execve(), where only async-signal-safe calls are allowed.
struct ChildPlan {
    // The pointers are borrowed from locals of the ChildProcess constructor, which exist until the
    // child has its own copy of the memory.
    const char* program;
    char* const* arguments;
    char* const* environment;
    const char* workingDirectory; // or null
    int input;
    int output;
    int errors; // or -1 to keep ours
    bool asNobody;
    pid_t parent;
};

/// A change of user clears the signal, so it comes first. Of root's groups the child keeps none.
bool RunUntilParentEnds(const ChildPlan& plan)
{
    // The user goes last, because without root the process could no longer change its groups.
    if (plan.asNobody && getuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(ChildProcess::Nobody) != 0 || setuid(ChildProcess::Nobody) != 0))
        return false;
    // A parent that ended before the signal was asked for sends none.
    return prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == plan.parent;
}

[[noreturn]] void RunChild(const ChildPlan& plan)
{
    // The copies made by dup2() do not carry close-on-exec, so they outlast execve() while the
    // pipes' own descriptors close.
    const bool redirected = dup2(plan.input, STDIN_FILENO) >= 0 && dup2(plan.output, STDOUT_FILENO) >= 0 &&
                            (plan.errors < 0 || dup2(plan.errors, STDERR_FILENO) >= 0);
    // The directory is entered before the change of user, so with the rights that we have
    // ourselves.
    if (redirected && (!plan.workingDirectory || chdir(plan.workingDirectory) == 0) && RunUntilParentEnds(plan))
        execve(plan.program, plan.arguments, plan.environment);
    // Reached only on failure. _exit() skips the exit handlers and buffered output that the child
    // inherited from us.
    _exit(CannotExecute);
}

} // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // The source is emptied before Reset() closes anything, so assigning a descriptor to itself
    // keeps it open.
    Reset(std::exchange(other.m_descriptor, -1));
    return *this;
}

void FileDescriptor::Reset(int descriptor)
{
    if (m_descriptor >= 0)
        close(m_descriptor);
    m_descriptor = descriptor;
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const Options& options)
{
    // A name is looked up on our own PATH, not on the one in `options.environment`. A path is
    // taken as it is.
    const QString path = program.contains('/') ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        throw std::runtime_error(program.toStdString() + " is not installed");
    const QByteArray file = path.toLocal8Bit();
    const QByteArray workingDirectory = options.workingDirectory.toLocal8Bit();
    const ExecTexts argumentTexts(QStringList{program} + arguments);
    const ExecTexts environmentTexts(options.environment.toStringList());

    Pipe input = MakePipe();
    Pipe output = MakePipe();
    Pipe errors = options.errors == ErrorOutput::Separate ? MakePipe() : Pipe{};
    // Merged errors share the write end of the output. Inherited ones leave an empty pipe, whose
    // -1 tells the child to keep our error output.
    const int errorTarget = options.errors == ErrorOutput::Merged ? output.write.Get() : errors.write.Get();
    const ChildPlan plan{file.constData(),
                         argumentTexts.Get(),
                         environmentTexts.Get(),
                         workingDirectory.isEmpty() ? nullptr : workingDirectory.constData(),
                         input.read.Get(),
                         output.write.Get(),
                         errorTarget,
                         options.asNobody,
                         getpid()};

    m_pid = fork();
    if (m_pid < 0)
        ThrowSystemError("fork");
    if (m_pid == 0)
        RunChild(plan);

    // The child's ends close here with the pipes.
    m_input = std::move(input.write);
    m_output.Watch(std::move(output.read));
    if (errors.read)
        m_errors.Watch(std::move(errors.read));
}

ChildProcess::~ChildProcess()
{
    Kill();
}

QByteArray ChildProcess::Output(int waitMs)
{
    // The wait ends when either pipe has something, so errors can end it before any output has
    // come. The buffer is never emptied: each call returns the text from the beginning.
    Collect(waitMs);
    return m_output.data;
}

QByteArray ChildProcess::Errors()
{
    Collect(0);
    return m_errors.data;
}

void ChildProcess::CloseInput()
{
    // The child reads the end of its input once this last write end is closed.
    m_input.Reset();
}

bool ChildProcess::Running()
{
    Reap(WNOHANG);
    return !m_status;
}

std::optional<int> ChildProcess::Finish(int limitMs)
{
    const QDeadlineTimer limit(limitMs);
    // Running() is asked only when both pipes have ended. Reading in the meantime matters, as a
    // child that fills a pipe nobody reads would never finish. A descendant that keeps a pipe open
    // holds this up until the limit.
    while (Collect(static_cast<int>(limit.remainingTime())) || Running()) {
        if (limit.hasExpired())
            return std::nullopt;
        // With both pipes closed Collect() returns at once, so this short sleep keeps the loop
        // from spinning.
        if (!m_output.Open() && !m_errors.Open())
            poll(nullptr, 0, EndPollMs);
    }
    return WIFEXITED(*m_status) ? std::optional(WEXITSTATUS(*m_status)) : std::nullopt;
}

void ChildProcess::Terminate()
{
    if (Running())
        kill(m_pid, SIGTERM);
}

void ChildProcess::Kill()
{
    // Once the process is reaped its number can be given to another, so no signal is sent after
    // that.
    if (Running())
        kill(m_pid, SIGKILL);
    Reap(0);
}

bool ChildProcess::Collect(int waitMs)
{
    if (!m_output.Open() && !m_errors.Open())
        return false;
    // poll() passes over the negative descriptor of a pipe that is not there.
    std::array<pollfd, 2> pipes{pollfd{m_output.pipe.Get(), POLLIN, 0}, pollfd{m_errors.pipe.Get(), POLLIN, 0}};
    // An interrupted wait is no error: it only ends early, and the pipes are then read for
    // whatever they hold.
    if (poll(pipes.data(), pipes.size(), waitMs) < 0 && errno != EINTR)
        ThrowSystemError("poll");
    m_output.Drain();
    m_errors.Drain();
    return m_output.Open() || m_errors.Open();
}

// With WNOHANG it returns at once when the process still runs; with 0 it blocks until the end. A
// stored status is final, so waitpid() is not called again for that process.
void ChildProcess::Reap(int options)
{
    int status = 0;
    while (!m_status) {
        const pid_t ended = waitpid(m_pid, &status, options);
        if (ended == m_pid)
            m_status = status;
        else if (ended == 0 || errno != EINTR)
            return;
    }
}

void ChildProcess::Stream::Watch(FileDescriptor end)
{
    pipe = std::move(end);
    MakeNonBlocking(pipe);
    notifier = std::make_unique<QSocketNotifier>(pipe.Get(), QSocketNotifier::Read);
    // The handler holds the address of this stream, which therefore has to stay where it is.
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { Drain(); });
}

void ChildProcess::Stream::Drain()
{
    std::array<char, ReadSize> buffer{};
    while (pipe) {
        const ssize_t count = read(pipe.Get(), buffer.data(), buffer.size());
        if (count > 0) {
            data.append(buffer.data(), count);
        } else if (count < 0 && errno == EAGAIN) {
            return;
        } else if (count == 0 || errno != EINTR) {
            // The notifier is switched off before its descriptor closes, or it would watch a
            // number that may soon belong to something else. It is not deleted, since this may be
            // running from its own signal.
            notifier->setEnabled(false);
            pipe.Reset();
        }
    }
}
