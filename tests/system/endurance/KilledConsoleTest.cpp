// The console's program is killed in the middle of its writes, again and again in one data folder.

#include "LoggedRows.h"
#include "saver/EditorSaves.h"

#include "core/AgentStore.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "storage/Sqlite.h"
#include "support/ChildProcess.h"
#include "support/EditorGestures.h"
#include "support/RunningConsole.h"
#include "support/ScriptedAgent.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/system/DataFolder.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>
#include <zusnmp/Requests.h>

#include <QApplication>
#include <QDirIterator>

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A console runs as a child process on the test's data folder and is killed after a random number
// of file changes, which inotify reports. What the kill left is checked in a copy, while the
// original goes on into the next round, so that damage would add up. At the end a console inside
// the test process must open the same folder without a message and carry on. The tests differ in
// the moment they aim at: logging, shutting down, the first start, or saving in the MIB editor.
// This process closes its registry before another console takes over the folder.
constexpr int LoggingDevices = 8;

/// Sees the writes in and below the data folder as they happen.
class WriteWatch {
public:
    // An inotify watch does not reach into subfolders, so each one gets its own; folders created
    // later are not watched. Changes queue up from here on, which is why a watch is made before
    // the writes it is to count.
    WriteWatch()
    {
        Watch(DataFolder::Path());
        for (QDirIterator folder(DataFolder::Path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             folder.hasNext();)
            Watch(folder.next());
    }

    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;
    ~WriteWatch() { close(m_descriptor); }

    /// Until files with one of those texts in their names have changed `count` times. False when the changes stop
    /// before.
    bool Wait(std::initializer_list<QByteArrayView> parts, int count) const
    {
        // Holds for a single silence, not for the whole wait: each change starts the minute anew.
        constexpr int PatienceMs = 60'000;
        alignas(inotify_event) char events[4096];
        // A timeout gives 0 and an error -1, and both end the loop with changes still outstanding.
        for (pollfd ready{m_descriptor, POLLIN, 0}; count > 0 && poll(&ready, 1, PatienceMs) == 1;) {
            // One read can bring several events, each a header followed by `len` bytes of name.
            const ssize_t size = read(m_descriptor, events, sizeof events);
            for (const char* next = events; next < events + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(next);
                next += sizeof *event;
                // The name is padded with zeros, which must not count as text: "settings.db" fills
                // 16 bytes but has 11 characters. A change of the watched folder itself has no
                // name at all.
                const QByteArrayView name(next, qstrnlen(next, event->len));
                // Takes off one per event, even if several of the texts match.
                count -= std::ranges::any_of(parts, [&](QByteArrayView part) { return name.contains(part); });
                next += event->len;
            }
        }
        // Can be below zero, as the events of the last read are all counted.
        return count <= 0;
    }

private:
    void Watch(const QString& folder) const
    {
        // Renaming a file is not among these, so it does not count as a change.
        inotify_add_watch(m_descriptor, qPrintable(folder), IN_CREATE | IN_MODIFY | IN_DELETE);
    }

    // Closed on exec, so that the started programs do not inherit it.
    const int m_descriptor = inotify_init1(IN_CLOEXEC);
};

// Counts the node itself too: a root with two leaves gives 3.
int CountNodes(const LTreeNode& node)
{
    int count = 1;
    for (const auto& child : node.m_children)
        count += CountNodes(*child);
    return count;
}

/// The generations of lists that the saver has added to a device type, which must follow one another from the first.
int CountGenerations(const QString& deviceType)
{
    LTreeNode top;
    EXPECT_TRUE(LoadRequests(top, deviceType, true)) << qPrintable(deviceType);
    QList<int> generations;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(const LTreeNode&)> collect = [&](const LTreeNode& node) {
        if (node.m_name.startsWith(EditorSaves::ListPrefix))
            generations << node.m_name.mid(EditorSaves::ListPrefix.size()).toInt();
        for (const auto& child : node.m_children)
            collect(*child);
    };
    collect(top);
    std::ranges::sort(generations);
    // Generations 1 and 3 fail at the second place, where 2 is due. A list without a readable
    // number counts as 0 and fails at the first.
    for (int index = 0; index < generations.size(); ++index)
        EXPECT_EQ(generations[index], index + 1) << qPrintable(deviceType);
    return static_cast<int>(generations.size());
}

class KilledConsole : public testing::Test {
protected:
    KilledConsole()
    {
        // An uptime that leaps makes a chart write the rows that wait, so this one has it write every other poll.
        agent.Intercept([polls = std::map<QByteArray, quint32>()](SNMP_PACKET& reply) mutable {
            // Counted per community, since the devices share one agent and differ in their
            // community alone.
            const quint32 poll = polls[reply.community]++;
            // The integer division makes the uptime leap at odd polls: 0, 1000100, 1000200,
            // 2000300, 2000400.
            for (SnmpVarBind& binding : reply.bindings)
                binding.value = AsnAny::TimeTicks(poll * 100 + (poll + 1) / 2 * 1'000'000);
            return true;
        });
    }

    static QString Name(int device) { return QString("Device%1").arg(device); }

    // The console lives just for this method. Its end leaves the devices, with their windows and
    // charts, in the data folder for the program to find.
    void AddRecordingDevices()
    {
        RunningConsole console(agent.Port());
        for (int device = 0; device < LoggingDevices; ++device) {
            agent.Set("1.3.9.0", AsnAny::Integer(0), Name(device).toUtf8());
            console.AddDevice(Name(device), "RFC1213", {.SnmpVer = SnmpVersion::V2c, .Community = Name(device)})
                .m_rememberedTabs = {RecordedChart + "\n1\n1"};
            console.OpenDevice(Name(device));
        }
    }

    void Start()
    {
        // Lets go of the registry's storage, which the program is about to open.
        Registry::Close();
        program.emplace(QApplication::applicationDirPath() + "/../host/tarvenor",
                        QStringList{"--trap-port", QString::number(RunningConsole::FreePort())},
                        ChildProcess::Options{});
    }

    /// Starts the console that saves in the MIB editor until it is killed.
    void StartSaver()
    {
        Registry::Close();
        ChildProcess::Options options;
        options.environment.insert(EditorSaves::HomeVariable, DataFolder::Path());
        // Unread, a pipe could fill up and stop the saving.
        options.errors = ChildProcess::ErrorOutput::Inherited;
        program.emplace(QApplication::applicationDirPath() + "/mib_editor_saver", QStringList{}, options);
    }

    void Kill()
    {
        program->Kill();
        // Ended by the signal, or on its own without a failure.
        EXPECT_EQ(program->Finish(0).value_or(0), 0) << program->Errors().constData();
    }

    // From 1 to `limit`, both included.
    int UpTo(int limit) { return 1 + static_cast<int>(random() % limit); }

    /// A copy of the data folder, so that what a kill left behind is still there for the program's next start.
    static QString CopyDataFolder()
    {
        const QString copy = ScratchPath("copy");
        // The copy of the round before has to go, because copying onto existing files fails.
        std::filesystem::remove_all(copy.toStdString());
        std::filesystem::copy(DataFolder::Path().toStdString(), copy.toStdString(),
                              std::filesystem::copy_options::recursive);
        return copy;
    }

    static void ExpectIntactStorages(const QString& folder)
    {
        // Qt matches these patterns regardless of case, so rfc1213.mic is checked as well.
        for (QDirIterator file(folder, {"*.db", "*.CHT", "*.MI[CMR]"}, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            QString verdict;
            // SQLite answers with the single row "ok", or with a row per problem; joined, these
            // can no longer equal "ok".
            Sqlite::Open(file.next())->Run("PRAGMA integrity_check", {}, [&](const auto& row) {
                verdict += row.Text(0);
            });
            EXPECT_EQ(verdict, "ok") << qPrintable(file.filePath());
        }
    }

    // Rows once seen on disk must still be there, in the same order and at the start; new ones may
    // follow. After {1, 2}, the rows {1, 2, 3} pass and become the next measure, while {1} or {1,
    // 3} fail.
    void ExpectNothingLost()
    {
        const QString copy = CopyDataFolder();
        ExpectIntactStorages(copy);
        // Points the log folder, which lies in the data folder, into the copy.
        const QString trending = GetTrendingDir().replace(DataFolder::Path(), copy);
        for (int device = 0; device < LoggingDevices; ++device) {
            const QList<double> rows = LoggedRows(trending, Name(device));
            EXPECT_EQ(rows.mid(0, logged[device].size()), logged[device]);
            logged[device] = rows;
        }
    }

    void ExpectAllDevicesToRecordAgain()
    {
        Registry::Close();
        const RunningConsole console(agent.Port());
        EXPECT_THAT(Prompted().messages, testing::IsEmpty());
        EXPECT_EQ(GetAgentFrames().size(), LoggingDevices);
        // Waits for the log files to grow beyond what the last round found, so a chart that merely
        // shows new values is not enough.
        for (int device = 0; device < LoggingDevices; ++device)
            ASSERT_TRUE(
                WaitUntil([&] { return LoggedRows(GetTrendingDir(), Name(device)).size() > logged[device].size(); }));
    }

    // Runs in the test's process, so it outlives the killed consoles and its poll counts go on.
    ScriptedAgent agent;
    std::optional<ChildProcess> program;
    std::mt19937 random{9};
    // Per device, the rows that the last check found on disk.
    std::array<QList<double>, LoggingDevices> logged;
};

} // namespace

TEST_F(KilledConsole, WhileItLogs)
{
    AddRecordingDevices();
    for (int round = 0; round < 3; ++round) {
        const WriteWatch writes;
        Start();
        // The first round aims at files with ".new-" in their names, the later ones at the logs.
        // The kill falls after 1 to 32 such changes.
        ASSERT_TRUE(writes.Wait({round == 0 ? ".new-" : ".CHT"}, UpTo(4 * LoggingDevices)))
            << program->Errors().constData();
        Kill();
        ExpectNothingLost();
    }
    ExpectAllDevicesToRecordAgain();
}

TEST_F(KilledConsole, WhileItSavesItsDevicesAtTheEnd)
{
    AddRecordingDevices();
    for (int round = 0; round < 3; ++round) {
        const int requests = agent.RequestCount();
        Start();
        // As many new requests as there are devices show that the program is up and polling before
        // it is told to end.
        ASSERT_TRUE(WaitUntil([&] { return agent.RequestCount() >= requests + LoggingDevices; }));
        // Made only now, so that the writes of the running program do not count, just those from
        // its end on.
        const WriteWatch writes;
        program->Terminate();
        ASSERT_TRUE(writes.Wait({""}, UpTo(LoggingDevices))) << program->Errors().constData();
        Kill();
        ExpectNothingLost();
    }
    ExpectAllDevicesToRecordAgain();
}

TEST_F(KilledConsole, DuringItsFirstStart)
{
    // Each pair names the file to watch and the number of its changes after which the kill comes.
    for (const auto& [file, changes] : {std::pair("settings.db", 1), {"settings.db", 3}, {".new-", 2}, {".new-", 3}}) {
        Registry::Close();
        QDir(DataFolder::Path()).removeRecursively();
        // Called for its effect: the folder has just been removed, and the lock file and the
        // watches need it.
        DataFolder::SnmpPath();
        // As if an earlier one had been killed between creating its lock and writing its name into it.
        WriteFile(DataFolder::Path() + "/console.lock", {});
        const WriteWatch writes;
        Start();
        // Kept until after the kill, so that a failure is reported once the program has finished.
        const bool started = writes.Wait({file}, changes);
        Kill();
        ASSERT_TRUE(started) << program->Errors().constData();

        const RunningConsole console;
        EXPECT_THAT(Prompted().messages, testing::IsEmpty());
        const QDir stock(DataFolder::SharedPath() + "/stock");
        for (QDirIterator each(stock.path(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
            const QString name = stock.relativeFilePath(each.next());
            // Compared as a bool, which keeps the contents of the files out of the failure
            // message.
            EXPECT_TRUE(ReadFile(DataFolder::SnmpPath() + '/' + name) == ReadFile(each.filePath())) << qPrintable(name);
        }
    }
}

TEST_F(KilledConsole, WhileTheMibEditorSaves)
{
    {
        const RunningConsole installsTheStockFiles;
    }
    const QString folder = GetCompiledDir();
    const QString compiledMib = CombinePath(folder, EditorSaves::CompiledMib);
    // Both files must exist before the first round, as a kill may come before the saver has
    // written its first copy.
    ASSERT_TRUE(QFile::copy(compiledMib, CombinePath(folder, EditorSaves::Copy)));
    // Locking and copying must leave the number of objects as it is, so this one holds for all
    // rounds.
    const int objects = CountNodes(*ReadCompiledMib(compiledMib));
    int generations = 0;
    for (int round = 0; round < 4; ++round) {
        const WriteWatch writes;
        StartSaver();
        // The comparison is case-sensitive, hence both spellings.
        ASSERT_TRUE(writes.Wait({".MI", ".mi", ".new-"}, UpTo(80)));
        Kill();

        const QString copy = CopyDataFolder();
        ExpectIntactStorages(copy);
        const QString copiedFolder = QString(folder).replace(DataFolder::Path(), copy);
        const int saved = CountGenerations(CombinePath(copiedFolder, EditorSaves::DeviceType));
        EXPECT_GE(saved, generations) << "a save was undone";
        generations = saved;
        for (const QString& name : {EditorSaves::CompiledMib, EditorSaves::Copy}) {
            // Null for an unreadable file, which then counts as 0 objects and fails.
            const std::unique_ptr<LTreeNode> compiled = ReadCompiledMib(CombinePath(copiedFolder, name));
            EXPECT_EQ(compiled ? CountNodes(*compiled) : 0, objects) << qPrintable(name);
        }
    }
    // Without a single finished save the rounds would have shown nothing.
    EXPECT_GT(generations, 0);

    Registry::Close();
    const RunningConsole console;
    const CPadFrame& editor = CPadFrame::ShowEditor();
    const QString lastList = EditorSaves::ListPrefix + QString::number(generations);
    // The result is not needed: looking up the item is the check.
    ItemAt(editor.GetRequestsTree(), {EditorSaves::RootText(EditorSaves::DeviceType), "Lists", lastList});
    for (const QString& name : {EditorSaves::CompiledMib, EditorSaves::Copy})
        ObjectAt(ItemAt(editor.GetMibTree(), {EditorSaves::RootText(name)}), "sysDescr");
    EXPECT_THAT(Prompted().messages, testing::IsEmpty());
    delete CPadFrame::OpenEditor();
}
