/*
 * Starts the console: it parses the command line, creates the application, locks the data folder,
 * stores the given ports and runs the event loop. The order matters, since the port options are
 * written under the lock and before the Console exists. A mistake on the command line or a lock
 * that cannot be had ends the program with a failure code.
 */
#include "console/Console.h"
#include "console/Demo.h"
#include "console/TerminationSignals.h"

#include <platform/app/Settings.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QLockFile>

#include <cstdio>

namespace {

struct Arguments {
    std::optional<int> agentPort;
    std::optional<int> trapPort;
    bool demo = false;
};

std::optional<int> ParsePort(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (!parser.isSet(option))
        return std::nullopt;
    // toUShort() gives 0 for text that is no number and for one that does not fit, so "abc",
    // "70000" and "0" all end in the message below.
    const int port = parser.value(option).toUShort();
    if (port == 0) {
        std::fprintf(stderr, "tarvenor: --%s needs a port from 1 to 65535.\n", qPrintable(option.names().first()));
        std::exit(EXIT_FAILURE);
    }
    return port;
}

/// Ends the program for --help, --version and a mistake, none of which needs a display.
Arguments ParseArguments(int argc, char** argv)
{
    // Serves the parser alone and is gone on return, before main() creates the QApplication; two
    // application objects must not exist at once.
    const QCoreApplication application(argc, argv);
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    const QCommandLineOption agentPort("agent-port", "Sets the option for the UDP port of the agents.", "port");
    const QCommandLineOption trapPort("trap-port", "Sets the option for the UDP port on which traps arrive.", "port");
    const QCommandLineOption demo("demo", "In a data folder without devices, adds and opens one for the agent on "
                                          "this computer. Its community is $TARVENOR_DEMO_COMMUNITY.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Manages SNMP devices. Settings, device types and logs are kept in\n"
                                     "$TARVENOR_HOME, by default ~/.local/share/tarvenor.");
    parser.addVersionOption();
    parser.addOptions({help, agentPort, trapPort, demo});
    // Ends the program itself for --version and for unknown options.
    parser.process(application);
    // The program takes no positional arguments, so a stray word shows the help too, but with a
    // failure code.
    if (parser.isSet(help) || !parser.positionalArguments().isEmpty())
        parser.showHelp(parser.isSet(help) ? EXIT_SUCCESS : EXIT_FAILURE);
    return {ParsePort(parser, agentPort), ParsePort(parser, trapPort), parser.isSet(demo)};
}

/// Two consoles would overwrite each other's devices and logs.
bool LockDataFolder(QLockFile& lock)
{
    // With 0 a lock does not go stale by age, so a console that has run for days keeps its folder.
    lock.setStaleLockTime(0);
    // One that was killed before it wrote its name leaves a lock that never counts as stale. That of a console
    // which still runs cannot be removed.
    if (lock.tryLock() || (lock.removeStaleLockFile() && lock.tryLock()))
        return true;
    const QString message =
        lock.error() == QLockFile::LockFailedError
            ? "Tarvenor is already running with the data folder " + DataFolder::Path()
            : Files::WithWriteError("Tarvenor cannot write to the data folder " + DataFolder::Path(), lock.fileName(),
                                    Files::ReasonLayout::SameLine);
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // On the offscreen platform nobody could close the dialog, and the program would hang instead
    // of returning its failure code.
    if (QApplication::platformName() != "offscreen")
        Prompts::Error(nullptr, message);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Name and version are set before parsing, because --version prints them and ends the program
    // there.
    QCoreApplication::setApplicationName("tarvenor");
    QCoreApplication::setApplicationVersion(TARVENOR_VERSION);
    const Arguments arguments = ParseArguments(argc, argv);

    const QApplication application(argc, argv);
    // Needs the QApplication, which becomes the parent of its notifier.
    ExitOnTerminationSignals();
    // Declared before the Console and so destroyed after it: the folder stays locked until the
    // Console has shut down.
    QLockFile lock(DataFolder::Path() + "/console.lock");
    if (!LockDataFolder(lock))
        return EXIT_FAILURE;
    if (arguments.agentPort)
        Settings::AgentPort.Set(*arguments.agentPort);
    if (arguments.trapPort)
        Settings::TrapPort.Set(*arguments.trapPort);

    Console console;
    if (arguments.demo)
        OpenDemoDevice(console.Window().Devices());
    return QApplication::exec();
}
