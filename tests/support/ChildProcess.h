#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <memory>
#include <optional>
#include <utility>

/// Owns a file descriptor and closes it with itself; -1 is none.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor() { Reset(); }

    int Get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }
    void Reset(int descriptor = -1);

private:
    int m_descriptor = -1;
};

/// A program that a test runs beside itself, with pipes for its standard input and output, which the event loop
/// reads as it runs. It is killed with its object, or when the thread that started it ends.
///
/// QProcess starts a program through a clone() that shares our memory until the program is executed, and
/// ThreadSanitizer's interceptor for clone() then does the new process's bookkeeping in our own state: afterwards
/// it no longer sees the locks of the thread that started the program, and takes every new thread for one started
/// after a fork. fork() it handles, so the tests start their programs here.
class ChildProcess {
public:
    enum class ErrorOutput { Inherited, Merged, Separate };

    /// Whom a program runs as when it may not run as root.
    static constexpr uid_t Nobody = 65534;

    struct Options {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        /// Empty for our own.
        QString workingDirectory;
        ErrorOutput errors = ErrorOutput::Separate;
        /// Runs as Nobody when we are root.
        bool asNobody = false;
    };

    /// `program` is a path or a name on the PATH. A program that cannot be started throws.
    ChildProcess(const QString& program, const QStringList& arguments, const Options& options);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// All of its standard output so far, its errors too when merged, after waiting up to `waitMs` for more.
    QByteArray Output(int waitMs = 0);
    /// Its separate error output so far.
    QByteArray Errors();

    void CloseInput();
    bool Running();

    /// Reads all of its output and waits for it to end. Its exit code, or nothing when it is still running after
    /// `limitMs` or was ended by a signal.
    std::optional<int> Finish(int limitMs);

    /// Asks it to end.
    void Terminate();
    /// Ends it and waits for that.
    void Kill();

private:
    /// One of its outputs, read until it ends.
    struct Stream {
        void Watch(FileDescriptor end);
        /// Takes what the pipe holds, and closes it at its end.
        void Drain();
        bool Open() const { return static_cast<bool>(pipe); }

        FileDescriptor pipe;
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray data;
    };

    /// Reads what the pipes hold after waiting up to `waitMs`. False once both have ended.
    bool Collect(int waitMs);
    void Reap(int options);

    pid_t m_pid = -1;
    /// As waitpid() gives it, once it has ended.
    std::optional<int> m_status;
    FileDescriptor m_input;
    Stream m_output;
    Stream m_errors;
};
