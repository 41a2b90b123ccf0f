/*
 * Tests how devices are written, read and kept across starts. A device has two forms: the stream
 * form, which the registry holds under the "Probe" keys, and the archive form of the old device
 * files, which are imported once. Restart stands for a new start of the program and returns what
 * was loaded, so most tests store something, disturb it, and compare the list. AgentMap and the
 * registry are shared state, which the fixture clears or closes between the steps. The failure
 * tests take away the key file or the room on the disk and expect a message, with the stored
 * devices unharmed.
 */
#include "core/AgentStore.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <platform/mibmodel/AgentPrefNode.h>
#include <platform/storage/CompoundFile.h>
#include <platform/storage/zuStorage.h>
#include <platform/system/Clock.h>
#include <platform/system/DataFolder.h>
#include <zusnmp/Agents.h>

#include <QCoreApplication>
#include <QDir>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Nearly every field differs from its default, so one that is lost on the way shows up in a
// comparison.
CAgentNode FullDevice()
{
    CAgentNode device("Zürich", "127.0.0.2", "context", "Router/A", "top floor", 2);
    device.m_id = 5;
    device.m_hostWord = 9;
    device.m_snmpVersion = SnmpVersion::V3;
    device.m_v3 = {
        "me", AuthProtocol::Sha1, "auth secret", PrivProtocol::Aes256, "priv secret", false, false, true, "80 00", 42};
    device.m_emailAddress = "noc@example.net";
    device.m_phoneNumber = "555";
    device.m_openAtStart = true;
    device.m_rememberedTabs = {"Lists/System\n0\n1", "Tables/ARP"};
    device.m_loggingSchedule.begin = 480;
    device.m_alarmSchedule.reserved.back() = 7;
    return device;
}

QByteArray StreamForm(const CAgentNode& device)
{
    zuStream2 stream;
    device.Save(stream);
    return stream.Detach();
}

/// A record of device 12, "Old", written before the stream form protected its community.
QByteArray ClearStreamForm(quint16 version)
{
    zuStream2 stream;
    // The mark and the version come first. Each later block is present only from a certain version
    // on, in the order in which the versions added to the record, so the conditions must match
    // what Load expects of each version.
    stream << quint16{0xFC06} << version;
    if (version > 1)
        stream << qint32{77};
    if (version > 0)
        stream << quint16{12};
    stream << quint16{1} << quint16{3} << QString("host") << QString("public") << QString("Old") << QString("T")
           << QString() << quint16{0} << QString() << QString() << QString() << quint16{0} << quint16{0};
    // The numbers are stored low byte first: 3C00 is 60 and 7800 is 120, the end of the logging
    // window that the test reads back.
    if (version > 2)
        stream.WriteBytes(QByteArray::fromHex("000000000000 3C00 7800 0200 01000000"));
    if (version > 3) {
        stream << 3 << QString("user") << 1 << QString("clear") << 0 << QString();
        if (version > 6)
            stream << 1;
        stream << QString("engine") << 1 << 0 << 151;
    }
    if (version > 4)
        stream.WriteBytes(QByteArray(1560, 0));
    return stream.Detach();
}

QByteArray ArchiveForm(const CSerializable& object)
{
    QByteArray bytes;
    // The archive is a temporary and is gone when the statement ends, before the bytes are
    // returned.
    CArchive(bytes, CArchive::Store).WriteObject(&object);
    return bytes;
}

class AgentStore : public testing::Test {
protected:
    // AgentMap outlives the test, so its devices are removed for the next one.
    ~AgentStore() override { UnLoadAgents(); }

    /// "id name" of each device that a new start loads.
    static QStringList Restart()
    {
        UnLoadAgents();
        // Closing the registry makes the load read the file again, so a value that was never
        // stored can't be found in memory.
        Registry::Close();
        LoadAgents();
        QStringList devices;
        for (const auto& [id, device] : AgentMap)
            devices << QString::number(id) + ' ' + device->m_name;
        return devices;
    }

    static void WriteOldFile(const QString& name, const QByteArray& version, const QByteArrayList& streams)
    {
        CompoundFile file(DataFolder::SnmpPath() + '/' + name);
        file.CreateStream("__Version__")->Data() = version;
        for (int index = 0; index < streams.size(); ++index)
            file.CreateStream(QString::number(index))->Data() = streams[index];
        // An ASSERT in a helper leaves only the helper. The test itself goes on and fails as well.
        ASSERT_TRUE(file.Commit());
    }

    // A device has the key "Probe" followed by 65536 plus its id, so device 12 is found under
    // Probe65548.
    const RegistryKey probes = RegistryKey::Tarvenor("Probes");
    const QByteArray version = ArchiveForm(CAgentPrefNode(2));
};

} // namespace

TEST(AgentNode, TheStreamFormKeepsAllHidesTheSecretsAndIsRefusedWhenCut)
{
    const CAgentNode device = FullDevice();
    const QByteArray bytes = StreamForm(device);
    // Low byte first, this is the mark FC06, version 7, four zero bytes, the id 5, the 2 given to
    // the constructor and the host word 9.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("06FC 0700 00000000 0500 0200 0900")));
    EXPECT_FALSE(bytes.contains("secret") || bytes.contains("context"));

    const zuStoragePtr storage = zuStorage::Create(ScratchPath("device"));
    // A storage without the stream gives null instead of an empty device.
    EXPECT_EQ(CAgentNode::GetAgentProperties(*storage), nullptr);
    storage->CreateStream("AgentProp")->WriteBytes(bytes);
    const auto loaded = CAgentNode::GetAgentProperties(*storage);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(static_cast<const AgentSettings&>(*loaded) == device);
    EXPECT_EQ(loaded->m_rememberedTabs, device.m_rememberedTabs);
    EXPECT_TRUE(loaded->m_openAtStart);

    // Cuts the record at every seventh length from 0 on. A shortened record must be refused as a
    // whole, wherever the end falls.
    for (qsizetype size = 0; size < bytes.size(); size += 7) {
        zuStream2 cut(bytes.left(size));
        EXPECT_FALSE(CAgentNode().Load(cut)) << size;
    }
}

TEST(AgentNode, ReadsTheOlderStreamFormsAndTheirClearSecrets)
{
    for (quint16 version = 0; version <= 7; ++version) {
        zuStream2 stream(ClearStreamForm(version));

        SCOPED_TRACE(version);
        CAgentNode device;
        ASSERT_TRUE(device.Load(stream));
        // Nothing may be left over, otherwise a block of that version was skipped and the fields
        // were read from the wrong places.
        EXPECT_TRUE(stream.AtEnd());
        EXPECT_EQ(device.m_name, "Old");
        EXPECT_EQ(device.m_community, "public");
        EXPECT_EQ(device.m_id, version > 0 ? 12 : 0);
        // Records before version 3 have no schedule and keep the default end of 1439, the minute
        // 23:59.
        EXPECT_EQ(device.m_loggingSchedule.end, version > 2 ? 120 : 1439);
        EXPECT_EQ(device.m_v3.authPassword, version > 3 ? "clear" : "");
        EXPECT_TRUE(device.m_v3.autoDiscoverEngineId);
        // From version 4 on the record says 151, which is loaded as 150. Older records say nothing
        // and get 150 by default.
        EXPECT_EQ(device.m_v3.timeWindow, 150);
    }
}

TEST(AgentNode, TheArchiveFormCarriesAllButTheIdAndEngineDiscovery)
{
    CAgentNode device = FullDevice();
    QByteArray bytes = ArchiveForm(device);
    EXPECT_FALSE(bytes.contains("secret"));
    EXPECT_TRUE(bytes.contains("context")); // Device files have always carried the community in the clear.
    const auto loaded = CArchive(bytes, CArchive::Load).ReadObject<CAgentNode>();

    // The archive has no place for this setting, so a loaded device comes back with discovery on.
    // The id is missing too and reads 0.
    device.m_v3.autoDiscoverEngineId = true;
    EXPECT_TRUE(static_cast<const AgentSettings&>(*loaded) == device);
    EXPECT_EQ(loaded->m_rememberedTabs, device.m_rememberedTabs);
    EXPECT_EQ(loaded->m_id, 0);
}

TEST(AgentNode, AssignmentLeavesTheIdentityAndTheTrapIndexSkipsZero)
{
    CAgentNode device;
    // Must stay a statement of its own. Written as an initialisation it would copy the device, id
    // and tabs included, and not test the assignment.
    device = FullDevice();
    EXPECT_EQ(device.m_name, "Zürich");
    EXPECT_EQ(device.m_id, 0);
    EXPECT_THAT(device.m_rememberedTabs, ElementsAre());

    for (int trap = 1; trap <= 0xFFFF; ++trap)
        ASSERT_EQ(device.GetNextTrapIndex(), trap);
    // After 65535 the count goes on with 1, as 0 is not a valid index.
    EXPECT_EQ(device.GetNextTrapIndex(), 1);
}

TEST(AgentNode, PollsAndLogsInItsWindow)
{
    const QDate sunday(2024, 1, 7);
    CAgentNode device;
    // An untouched schedule allows even the last minute of the day.
    EXPECT_TRUE(device.AllowLogging({sunday, {23, 59}}));

    // Begins at minute 60, which is 01:00, on Sundays only. The end keeps its default of 1439 and
    // is itself excluded, so 23:58 is allowed and 23:59 is not.
    device.m_loggingSchedule = {.begin = 60, .weekDays = 1, .flags = 0};
    EXPECT_FALSE(device.AllowPolling({sunday, {0, 59}}));
    EXPECT_TRUE(device.AllowPolling({sunday, {1, 0}}));
    EXPECT_TRUE(device.AllowLogging({sunday, {23, 58}}));
    EXPECT_FALSE(device.AllowPolling({sunday, {23, 59}}));

    device.m_loggingSchedule.flags = LoggingSchedule::KeepPolling;
    // Saturday is outside the window. With this flag polling goes on there and only logging stops.
    EXPECT_TRUE(device.AllowPolling({sunday.addDays(-1), {12, 0}}));
    EXPECT_FALSE(device.AllowLogging({sunday.addDays(-1), {12, 0}}));
}

TEST_F(AgentStore, ARecordThatDoesNotLoadIsPassedOverAndLeftAlone)
{
    Restart();
    SaveAgentNode(CAgentNode("Zero"));
    const QByteArray damaged = StreamForm(FullDevice()).left(60);
    probes.SubKey("Probe65537").SetBinary("SnmpAgentProperties", damaged);
    probes.SubKey("Probe65538").SetBinary("SnmpAgentProperties", "no device");
    // The id comes from the record and not from the name of the key: 70000 would mean 4464, but
    // the device is loaded as 5.
    probes.SubKey("Probe70000").SetBinary("SnmpAgentProperties", StreamForm(FullDevice()));
    // Numbers below 65536 belong to other probes, so this key is ignored although its record could
    // be read.
    probes.SubKey("Probe7").SetBinary("SnmpAgentProperties", StreamForm(CAgentNode("Another kind of probe")));

    EXPECT_THAT(Restart(), ElementsAre("0 Zero", "5 Zürich"));
    EXPECT_EQ(probes.SubKey("Probe70000").GetString("szSnmpAgentName"), "Zürich");
    EXPECT_EQ(probes.SubKey("Probe65537").GetBinary("SnmpAgentProperties"), damaged);
    // Ids 1 and 2 are taken by the two records that did not load. Giving them out again would
    // overwrite those records.
    EXPECT_EQ(NextAgentId(), 3);
}

TEST_F(AgentStore, IdsWrapAroundAndRunOut)
{
    const RegistryKey profile = RegistryKey::Tarvenor("MIB");
    const auto device = std::make_shared<CAgentNode>();
    for (AgentId id = 0; id < 10; ++id)
        AgentMap[id] = device;
    // The search starts at the top of the range, goes round to 0 and passes the ten ids in use.
    profile.SetInt("NextAgentId", 65535);
    EXPECT_EQ(NextAgentId(), 10);
    EXPECT_EQ(profile.GetInt("NextAgentId"), 11);

    for (AgentId id = 10; id < NoAgentId; ++id)
        AgentMap[id] = device;
    // With no id left the search must end, report NoAgentId and leave the stored counter as it
    // was.
    EXPECT_EQ(NextAgentId(), NoAgentId);
    EXPECT_EQ(profile.GetInt("NextAgentId"), 11);
}

TEST_F(AgentStore, ADeviceIsFoundByItsAddressOnceItHasIt)
{
    const auto add = [](AgentId id, const QString& address) {
        AgentMap[id] = std::make_shared<CAgentNode>(QString("D%1").arg(id), address);
        AgentMap[id]->m_id = id;
    };
    add(1, "127.0.0.1");
    add(2, "127.0.0.1");
    add(3, "127.0.0.3");
    // Two devices share this address, and the one with the lower id is returned.
    EXPECT_EQ(FindAgentByAddress("127.0.0.1"), FindAgent(1));
    EXPECT_EQ(FindAgentByAddress("127.0.0.4"), nullptr);

    add(4, "127.0.0.4");
    EXPECT_EQ(FindAgentByAddress("127.0.0.4"), FindAgent(4));
    FindAgent(1)->m_address = "127.0.0.5";
    EXPECT_EQ(FindAgentByAddress("127.0.0.1"), FindAgent(2));
    EXPECT_EQ(FindAgentByAddress("127.0.0.5"), FindAgent(1));

    // Had 127.0.0.6 been asked just before, the next second would find it.
    FindAgent(3)->m_address = "127.0.0.6";
    Clock::Advance(std::chrono::seconds(1));
    EXPECT_EQ(FindAgentByAddress("127.0.0.6"), FindAgent(3));
    EXPECT_EQ(FindAgentByAddress("127.0.0.3"), nullptr);
}

TEST_F(AgentStore, TheNewerOldFileIsImportedOnceWithoutItsDamagedDevices)
{
    // The name is found in capitals too. The damaged stream uses up no id: Zürich gets 0, not its
    // old 5, and Second gets 1.
    WriteOldFile("AGENTS.DA2", version, {ArchiveForm(FullDevice()), "junk", ArchiveForm(CAgentNode("Second"))});
    WriteOldFile("Agents.dat", version, {ArchiveForm(CAgentNode("Ancient"))});
    EXPECT_THAT(Restart(), ElementsAre("0 Zürich", "1 Second"));

    // The deleted device must not come back, which it would if the old file were read at each
    // start.
    DeleteAgentRegistryKey(*FindAgent(0));
    SaveAgentToRegistry(1, true);
    ASSERT_THAT(Restart(), ElementsAre("1 Second"));
    EXPECT_TRUE(FindAgent(1)->m_openAtStart);
}

TEST_F(AgentStore, AnOldFileOfTheWrongFormatIsReportedAndTheOlderOneRead)
{
    WriteOldFile("Agents.da2", "junk", {ArchiveForm(CAgentNode("Unreadable"))});
    WriteOldFile("Agents.dat", version, {ArchiveForm(CAgentNode("Ancient"))});
    // The version is checked before any device, so the readable record in the newer file is not
    // taken either.
    EXPECT_THAT(Restart(), ElementsAre("0 Ancient"));
    EXPECT_THAT(Prompted().TakeMessages(),
                ElementsAre("Wrong format of agent file " + DataFolder::SnmpPath() + "/Agents.da2"));
}

TEST_F(AgentStore, PasswordsThatCannotBeProtectedAreReportedAndTheStoredDeviceStays)
{
    Restart();
    CAgentNode device = FullDevice();
    ASSERT_TRUE(SaveAgentNode(device));
    const QString keyFile = DataFolder::Path() + "/password.key";
    const QByteArray key = ReadFile(keyFile);

    // A folder in place of the key file makes protecting fail, whereas a file that is merely
    // missing still allows a save, as a later test shows.
    QFile::remove(keyFile);
    QDir().mkpath(keyFile); // Exists, and cannot be read.
    device.m_name = "Bern";
    // The save has to give up before it touches the stored record, which the restart below reads
    // with its old name and password.
    EXPECT_FALSE(SaveAgentNode(device));
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("The settings of \"Bern\" could not be saved."));

    QDir(keyFile).removeRecursively();
    WriteFile(keyFile, key);
    ASSERT_THAT(Restart(), ElementsAre("5 Zürich"));
    EXPECT_EQ(FindAgent(5)->m_v3.authPassword, "auth secret");
}

TEST_F(AgentStore, ADeviceThatCannotBeStoredIsToldWithTheReasonAndStaysAsItWasStored)
{
    Restart();
    CAgentNode device = FullDevice();
    ASSERT_TRUE(SaveAgentNode(device));
    device.m_name = "Bern";
    {
        // The limit lasts for this block only, so the restart afterwards works on a registry that
        // can be written.
        const FileSizeLimit full(1);
        EXPECT_FALSE(SaveAgentNode(device));
    }
    EXPECT_THAT(Prompted().TakeMessages(),
                ElementsAre("The settings of \"Bern\" could not be saved.\n\nReason: File too large."));
    ASSERT_THAT(Restart(), ElementsAre("5 Zürich"));
}

TEST_F(AgentStore, AnImportThatCannotBeStoredWholeIsToldAndRepeatedAtTheNextStart)
{
    // Room for the journal of the changed pages, but none for the new pages that the record needs at the commit.
    ASSERT_TRUE(RegistryKey::Tarvenor("General").SetBinary("Padding", QByteArray(64 * 1024, 'p')));
    // Written out first, so that the size taken for the limit below is that of the finished file.
    Registry::Close();
    CAgentNode large("Large");
    large.m_rememberedTabs = QStringList(100, QString(200, 't'));
    WriteOldFile("Agents.da2", version, {ArchiveForm(large)});
    {
        const FileSizeLimit full(QFileInfo(Registry::FilePath()).size());
        // The device is there for this session although storing it failed. The flag checked below
        // stays 0, and that is what makes the next start read the old file again.
        EXPECT_THAT(Restart(), ElementsAre("0 Large"));
    }
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("The devices could not be saved. Those of the old device file "
                                                       "will be read again at the next start.\n\nReason: File too "
                                                       "large."));
    EXPECT_EQ(probes.GetInt("AgentsWereSavedToRegistry"), 0);

    EXPECT_THAT(Restart(), ElementsAre("0 Large"));
    EXPECT_EQ(probes.GetInt("AgentsWereSavedToRegistry"), 1);
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre());
}

TEST_F(AgentStore, AClearCommunityIsStoredProtectedFromTheNextSaveOn)
{
    Restart();
    const RegistryKey key = probes.SubKey("Probe65548");
    key.SetBinary("SnmpAgentProperties", ClearStreamForm(7));
    // Loading accepts the clear record; the next save replaces it.
    ASSERT_THAT(Restart(), ElementsAre("12 Old"));
    EXPECT_EQ(FindAgent(12)->m_community, "public");

    SaveAgentToRegistry(12, false);
    EXPECT_FALSE(key.GetBinary("SnmpAgentProperties").value().contains("public"));
    ASSERT_THAT(Restart(), ElementsAre("12 Old"));
    EXPECT_EQ(FindAgent(12)->m_community, "public");
}

TEST_F(AgentStore, SecretsThatCannotBeReadSurviveTheNextSaveOfTheirDevice)
{
    Restart();
    ASSERT_TRUE(SaveAgentNode(FullDevice()));
    const QString keyFile = DataFolder::Path() + "/password.key";
    const QByteArray key = ReadFile(keyFile);

    QFile::remove(keyFile);
    // Without the key the device still loads, but its secrets can't be read.
    ASSERT_THAT(Restart(), ElementsAre("5 Zürich"));
    // A copy made by construction keeps the id, so the save goes to the same record. It also has
    // to carry the unread secrets along.
    CAgentNode device = *FindAgent(5);
    EXPECT_FALSE(device.m_community.isEmpty());
    device.m_name = "Bern";
    ASSERT_TRUE(SaveAgentNode(device));
    // The message about the secrets is shown from the event loop, so the loop has to run once
    // before the messages are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(Prompted().TakeMessages().size(), 1);

    // With the old key back, the secrets are readable again. This works only if the save under the
    // new name wrote them back as they were.
    WriteFile(keyFile, key);
    ASSERT_THAT(Restart(), ElementsAre("5 Bern"));
    EXPECT_EQ(FindAgent(5)->m_v3.authPassword, "auth secret");
    EXPECT_EQ(FindAgent(5)->m_v3.privPassword, "priv secret");
    EXPECT_EQ(FindAgent(5)->m_community, "context");
}

TEST_F(AgentStore, AnImportThatWasNotStoredIsRepeatedWithoutHidingLaterDevices)
{
    WriteOldFile("Agents.da2", version, {ArchiveForm(FullDevice())});
    Restart();
    // Puts the registry in the state of an import that was never completed.
    probes.SetInt("AgentsWereSavedToRegistry", 0);
    DeleteAgentRegistryKey(*FindAgent(0));
    CAgentNode later("Later");
    // Device 0 is still in AgentMap, as only its registry key was deleted, so the new device gets
    // 1.
    later.m_id = NextAgentId();
    ASSERT_TRUE(SaveAgentNode(later));

    EXPECT_THAT(Restart(), ElementsAre("0 Zürich", "1 Later"));
}

TEST_F(AgentStore, ARepeatedImportTakesWhatItHadNotStoredUnderAFreeId)
{
    WriteOldFile("Agents.da2", version, {ArchiveForm(FullDevice()), ArchiveForm(CAgentNode("Second"))});
    ASSERT_THAT(Restart(), ElementsAre("0 Zürich", "1 Second"));
    // As if only the first device had been stored, and one added since had taken the id of the second.
    probes.SetInt("AgentsWereSavedToRegistry", 0);
    DeleteAgentRegistryKey(*FindAgent(1));
    // Frees the id in memory as well, otherwise NextAgentId would pass over 1 and there would be
    // no conflict to test.
    AgentMap.erase(1);
    CAgentNode later("Later");
    later.m_id = NextAgentId();
    ASSERT_TRUE(SaveAgentNode(later));

    // Zürich is recognised as stored and not added twice, and Second moves on to 2 because 1 is
    // taken. The further start checks that the import is then finished and adds nothing more.
    EXPECT_THAT(Restart(), ElementsAre("0 Zürich", "1 Later", "2 Second"));
    EXPECT_THAT(Restart(), ElementsAre("0 Zürich", "1 Later", "2 Second"));
}
