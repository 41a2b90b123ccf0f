/*
 * Checks what the program keeps on disk: the registry in its SQLite file, protected passwords,
 * file handling that ignores letter case, and the small helpers and prompts around them. Many
 * tests close the registry or change files behind its back, so that the next access has to read
 * from disk again. Failures are provoked for real, with a limit on file size or with permissions
 * taken away, and these are lifted again before the outcome is read. The reason for a failed write
 * is kept for each path and asked for afterwards.
 */
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <platform/registry/PasswordProtection.h>
#include <platform/registry/RegistryKey.h>
#include <platform/registry/Utility.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>

#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryFile>

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/stat.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A file that does not exist gives false, so this also checks that it was created.
bool IsOwnerOnly(const QString& path)
{
    return QFile::exists(path) && !(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Registry, KeepsTypedValuesWhateverTheirLetterCase)
{
    const RegistryKey key = RegistryKey::Tarvenor("Probes");
    key.SetString("Zeta", "first");
    key.SetInt("Alpha", -3);
    // Replaces the value written as "Zeta"; the first spelling and the place in the order are
    // kept, as the names listed below show.
    key.SetString("zeta", "second");
    // The length is given because the content starts with a zero byte, at which a plain literal
    // would end.
    key.SubKey("Probe1").SetBinary("rc", QByteArray("\0\1", 2));
    key.SubKey("Probe10\\Deep").SetInt("n", 1);
    key.SubKey("Probe2\\Deep").SetInt("n", 1);
    EXPECT_TRUE(key.SubKey("probe2").Delete());
    // Drops the open file, so what follows is read back from disk; the key object stays usable
    // across this.
    Registry::Close();

    EXPECT_EQ(RegistryKey::Tarvenor("PROBES").GetString("ZETA"), "second");
    EXPECT_EQ(key.GetInt("Alpha"), -3);
    // A string read as a number gives the default, here 9, instead of a conversion.
    EXPECT_EQ(key.GetInt("Zeta", 9), 9);
    EXPECT_EQ(key.SubKey("Probe1").GetBinary("rc"), QByteArray("\0\1", 2));
    EXPECT_THAT(key.ValueNames(), ElementsAre("Zeta", "Alpha"));
    // Deleting Probe1 must not take Probe10 along, although its name begins the same way.
    EXPECT_TRUE(key.SubKey("Probe1").Delete());
    EXPECT_THAT(key.SubKeyNames(), ElementsAre("Probe10"));
    EXPECT_TRUE(IsOwnerOnly(DataFolder::Path()));
    EXPECT_TRUE(IsOwnerOnly(DataFolder::Path() + "/settings.db"));
}

TEST(Registry, ReportsAnUnreadableFileAndLeavesItAlone)
{
    const QString path = DataFolder::Path() + "/settings.db";
    WriteFile(path, "not a database");
    EXPECT_TRUE(Registry::LoadError().contains(path));
    // Writing must fail rather than put a new database in place of a file that may still hold the
    // user's data.
    EXPECT_FALSE(RegistryKey::Tarvenor("MIB").SetInt("n", 1));
    EXPECT_EQ(ReadFile(path), "not a database");
}

/// Batches of small values, and of large ones that outgrow SQLite's page cache, so that it writes to the file before
/// the batch is committed.
class RegistryBatch : public testing::Test {
protected:
    static constexpr int Values = 200;

    static QString Name(int value) { return "Value" + QString::number(value); }
    // The old values take 200 times 64 bytes, 12,800 in all, while the others take 200 times 16
    // KiB, over 3 MB.
    static QByteArray Content(char fill) { return QByteArray(fill == 'o' ? 64 : 16 * 1024, fill); }

    // The single writes are not checked, because Commit alone tells whether the batch was stored
    // as a whole.
    static bool WriteAll(char fill)
    {
        Registry::Batch batch;
        for (int value = 0; value < Values; ++value)
            Key().SetBinary(Name(value), Content(fill));
        return batch.Commit();
    }

    // Anything but 0 or Values means that a batch was stored in part.
    static int CountOf(char fill)
    {
        int found = 0;
        for (int value = 0; value < Values; ++value)
            found += Key().GetBinary(Name(value)) == Content(fill);
        return found;
    }

    /// The files as a console killed in the middle of a batch leaves them: changed, beside a hot journal.
    static void LeaveKilledBatch()
    {
        const QString path = Registry::FilePath();
        const QString aside = ScratchPath("killed");
        {
            Registry::Batch batch;
            for (int value = 0; value < Values; ++value)
                Key().SetBinary(Name(value), Content('k'));
            // Copied while the batch is open, so the database already has changed pages and the
            // journal still holds the old ones. The batch then ends without a commit.
            ASSERT_TRUE(QFile::copy(path, aside) && QFile::copy(path + "-journal", aside + "-journal"));
        }
        // The registry must let go of its file before the copies take its place, or it would go on
        // using the old one.
        Registry::Close();
        for (const QString suffix : {"", "-journal"}) {
            QFile::remove(path + suffix);
            ASSERT_TRUE(QFile::rename(aside + suffix, path + suffix));
        }
    }

    static RegistryKey Key() { return RegistryKey::Tarvenor("Batch"); }
};

TEST_F(RegistryBatch, ThatCannotBeStoredWholeIsTakenBackWhole)
{
    for (const bool killedBefore : {false, true}) {
        SCOPED_TRACE(killedBefore ? "after a killed batch" : "on a sound file");
        ASSERT_TRUE(WriteAll('o'));
        if (killedBefore)
            LeaveKilledBatch();
        // The next read opens the file anew. After a killed batch it finds the journal, from which
        // SQLite restores the old values before anything is read.
        Registry::Close();
        ASSERT_EQ(CountOf('o'), Values);

        bool stored = true;
        {
            // Leaves room for 20 KiB more, far less than the new values need, so the batch fails
            // partway through. The limit ends with the block, before the results are read.
            const FileSizeLimit full(QFileInfo(Registry::FilePath()).size() + 20 * 1024);
            stored = WriteAll('n');
        }
        EXPECT_FALSE(stored);
        EXPECT_EQ(Files::WriteError(Registry::FilePath()), "File too large");
        // Counted twice: first through the connection that failed, then after reopening, from what
        // is really on disk.
        EXPECT_EQ(CountOf('o'), Values);
        Registry::Close();
        EXPECT_EQ(CountOf('o'), Values);
    }
}

TEST(Registry, AFileOrFolderThatCannotBeWrittenIsToldAtOnceAndFailsEveryWrite)
{
    const QString path = Registry::FilePath();
    // The folder matters as much as the file, since SQLite has to create its journal there before
    // it can change anything.
    for (const QString& protectedPath : {path, DataFolder::Path()}) {
        SCOPED_TRACE(protectedPath.toStdString());
        ASSERT_TRUE(RegistryKey::Tarvenor("MIB").SetInt("n", 1));
        // Closed first, so that the protection is met when the file is opened again.
        Registry::Close();
        const QFile::Permissions permissions = QFile::permissions(protectedPath);
        QFile::setPermissions(protectedPath, permissions & ~(QFile::WriteOwner | QFile::WriteUser));

        EXPECT_THAT(Registry::LoadError().toStdString(), HasSubstr("cannot be written"));
        EXPECT_THAT(Registry::LoadError().toStdString(), HasSubstr("Permission denied"));
        EXPECT_EQ(RegistryKey::Tarvenor("MIB").GetInt("n"), 1);
        {
            Registry::Batch batch;
            // Storing the value that is already there succeeds, since nothing has to change; a
            // different value fails and makes the whole batch fail.
            EXPECT_TRUE(RegistryKey::Tarvenor("MIB").SetInt("n", 1));
            EXPECT_FALSE(RegistryKey::Tarvenor("MIB").SetInt("n", 2));
            EXPECT_FALSE(batch.Commit());
        }
        EXPECT_EQ(Files::WriteError(path), "Permission denied");
        EXPECT_EQ(RegistryKey::Tarvenor("MIB").GetInt("n"), 1);

        QFile::setPermissions(protectedPath, permissions);
        // Reopening after the permissions are back must clear the error, so it does not stick for
        // the rest of the run.
        Registry::Close();
        EXPECT_EQ(Registry::LoadError(), "");
    }
}

TEST(PasswordProtection, HidesTheSecretUnderTheUsersOwnKey)
{
    const QString stored = ProtectPassword("sécret");
    // Protecting the same text twice gives different results, so stored forms cannot be compared
    // to see whether two passwords match.
    EXPECT_NE(stored, ProtectPassword("sécret"));
    EXPECT_EQ(UnprotectPassword(stored), "sécret");
    // Text that was never protected comes back unchanged, so plain values already stored can still
    // be read.
    EXPECT_EQ(UnprotectPassword("never protected"), "never protected");
    EXPECT_TRUE(IsOwnerOnly(DataFolder::Path() + "/password.key"));
}

TEST(PasswordProtection, KeepsWhatItCannotOpenAndTellsTheUserOnce)
{
    const QString stored = ProtectPassword("sécret");
    const QString keyPath = DataFolder::Path() + "/password.key";
    const QByteArray key = ReadFile(keyPath);

    QFile::remove(keyPath);
    EXPECT_EQ(UnprotectPassword(stored), stored);
    // Reading must not create a key: a new one could not open the stored text.
    EXPECT_FALSE(QFile::exists(keyPath));
    // A key of the right length but with other content, so the failure shows only when the text is
    // opened.
    WriteFile(keyPath, QByteArray(32, 'k'));
    EXPECT_EQ(UnprotectPassword(stored), stored);
    EXPECT_EQ(UnprotectPassword(stored.chopped(6)), stored.chopped(6));
    // A value that could not be opened is handed to the user of the setting as it is stored.
    // Saving it again must not protect it a second time, or it would be lost even once the key is
    // back.
    EXPECT_EQ(ProtectPassword(stored), stored);
    // Typed text that merely begins like a protected one is still protected.
    EXPECT_NE(ProtectPassword("$tp1$typed"), "$tp1$typed");

    // The notice comes through the event loop. Several reads failed above, yet only one message
    // may appear.
    QCoreApplication::processEvents();
    EXPECT_EQ(Prompted().TakeMessages(),
              QStringList{"Stored passwords or community strings could not be read, because the key file\n" + keyPath +
                          "\nis missing or damaged, or is not the one they were "
                          "protected with.\nThey are kept as they are stored until you "
                          "type new ones."});
    WriteFile(keyPath, key);
    // With the key back in place, the text kept all along opens again.
    EXPECT_EQ(UnprotectPassword(ProtectPassword(UnprotectPassword(stored))), "sécret");
}

TEST(PasswordProtection, ADamagedKeyIsKeptAsideBeforeANewOneIsMade)
{
    const QString keyPath = DataFolder::Path() + "/password.key";
    // The second round finds ".damaged" already taken and must choose ".damaged-2" instead of
    // overwriting the first.
    for (const QString aside : {".damaged", ".damaged-2"}) {
        WriteFile(keyPath, "damaged " + aside.toUtf8());
        EXPECT_EQ(UnprotectPassword(ProtectPassword("secret")), "secret");
        EXPECT_EQ(ReadFile(keyPath + aside), "damaged " + aside.toUtf8());
        EXPECT_EQ(ReadFile(keyPath).size(), 32);
        QCoreApplication::processEvents();
        EXPECT_EQ(Prompted().TakeMessages(),
                  QStringList{"The key file\n" + keyPath + "\nwas damaged. It was kept as\n" + keyPath + aside +
                              "\nand a new key protects the passwords typed from now on."});
    }
}

TEST(Files, IgnoreLetterCaseAndNeverReplaceUnasked)
{
    WriteFile(ScratchPath("Types/Router.MIR"), "router");
    WriteFile(ScratchPath("Types/switch.mir"), "switch");
    // Backslashes count as separators, and the answer has the spelling used on disk.
    EXPECT_EQ(Files::Resolve(ScratchPath("types\\router.mir")), ScratchPath("Types/Router.MIR"));
    EXPECT_THAT(Files::ListFiles(ScratchPath("TYPES"), "*.mir"), ElementsAre("Router.MIR", "switch.mir"));

    // "ROUTER.mir" names the existing "Router.MIR", so both calls must refuse, although the file
    // system itself would see a free name.
    EXPECT_FALSE(Files::Rename(ScratchPath("Types/switch.mir"), ScratchPath("Types/ROUTER.mir")));
    EXPECT_FALSE(Files::Copy(ScratchPath("Types/switch.mir"), ScratchPath("Types/ROUTER.mir")));
    EXPECT_EQ(ReadFile(ScratchPath("Types/Router.MIR")), "router");

    // The target exists only as the source itself, so changing nothing but the letter case is
    // allowed.
    EXPECT_TRUE(Files::Rename(ScratchPath("Types/switch.mir"), ScratchPath("Types/Switch.MIR")));
    EXPECT_TRUE(
        Files::Copy(ScratchPath("Types/switch.mir"), ScratchPath("Types/router.mir"), Files::Existing::Replace));
    EXPECT_EQ(ReadFile(ScratchPath("Types/Router.MIR")), "switch");
    // The replaced file keeps its spelling, and no second file that differs only in case has
    // appeared.
    EXPECT_THAT(QDir(ScratchPath("Types")).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("Router.MIR", "Switch.MIR"));
}

TEST(Files, ReadAPlainFileWholeUpToItsLimit)
{
    constexpr qint64 Limit = 100'000;
    const QString folder = ScratchPath("Sources");
    ASSERT_TRUE(Files::CreateFolderPath(folder + "/Folder"));
    // Opening a pipe that nobody writes to would block, so it must be refused before that.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/Pipe"), 0600), 0);
    const QByteArray large(Limit, 'x');
    WriteFile(folder + "/Large", large);
    WriteFile(folder + "/TooLarge", large + 'x');
    WriteFile(folder + "/Empty", "");
    WriteFile(folder + "/Mixed-Case.mib", "text");
    const struct {
        const char* name;
        // No value means that the file could not be read, which differs from an empty file with
        // its empty content.
        std::optional<QByteArray> content;
    } cases[] = {
        {"Large", large},          {"TooLarge", std::nullopt}, {"Empty", QByteArray()}, {"mixed-CASE.MIB", "text"},
        {"Missing", std::nullopt}, {"Folder", std::nullopt},   {"Pipe", std::nullopt},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // The limit is inclusive: 100,000 bytes are read, 100,001 are refused whole and not cut.
        EXPECT_EQ(Files::ReadWhole(folder + '/' + name, Limit), content);
    }
}

TEST(Files, WriteBlocksAtAnOffsetUntilAllAreInTheFileOrItIsFull)
{
    const QString path = ScratchPath("blocks");
    // More blocks than one call of the system takes, and an empty one among them.
    std::vector<QByteArray> blocks(2000, "0123456789");
    blocks[3].clear();
    // The views only point into blocks, which must stay unchanged until the writing is done.
    const std::vector<QByteArrayView> views(blocks.begin(), blocks.end());
    QByteArray all;
    for (const QByteArray& block : blocks)
        all += block;
    constexpr qint64 Offset = 5;
    constexpr rlim_t Limit = 1000;
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "room");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        int error = 0;
        {
            const std::optional<FileSizeLimit> limit =
                full ? std::optional<FileSizeLimit>(std::in_place, Limit) : std::nullopt;
            error = Files::WriteAt(file.handle(), views, Offset);
        }
        file.close();
        EXPECT_EQ(error, full ? EFBIG : 0);
        const QByteArray expected = QByteArray(Offset, '\0') + all;
        // The five bytes before the offset read as zeros. When the file is full at 1000 bytes,
        // they are followed by the first 995 bytes of data, so the write stops within a block and
        // must still report the error.
        EXPECT_EQ(ReadFile(path), full ? expected.first(Limit) : expected);
    }
}

TEST(Files, AWholeWriteRemovesOnlyWhatKilledWritersLeftBesideIt)
{
    const QString folder = ScratchPath("Types");
    // Sets the time of the last change back by an hour, so the entry looks left over.
    const auto age = [](const QString& path) {
        std::filesystem::last_write_time(path.toStdString(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    ASSERT_TRUE(Files::CreateFolderPath(folder));
    const std::unique_ptr<QTemporaryFile> alive = Files::NewFileBeside(folder + "/Router.mir");
    ASSERT_TRUE(alive);
    // Made old as well, so that age alone cannot decide: its writer still has it open, and it must
    // stay.
    age(alive->fileName());
    // Each is kept for another reason: the first is recent, the second is a folder, the third has
    // seven characters after the dash instead of six, and the fourth has a different beginning.
    // Only Stale1 is to go.
    const QStringList kept = {".tarvenor.new-Fresh1", ".tarvenor.new-Folder", ".tarvenor.new-1234567", ".new-Other1",
                              "alive"};
    for (const QString name : {".tarvenor.new-Stale1", ".tarvenor.new-1234567", ".new-Other1"}) {
        WriteFile(folder + '/' + name, "left");
        age(folder + '/' + name);
    }
    WriteFile(folder + "/.tarvenor.new-Fresh1", "being written");
    ASSERT_TRUE(QDir(folder).mkdir(".tarvenor.new-Folder"));
    age(folder + "/.tarvenor.new-Folder");

    ASSERT_TRUE(Files::WriteWhole(folder + "/Switch.mir", "switch"));
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The file still in use has a random name, so it is swapped for a fixed one before comparing.
    left.replace(left.indexOf(QFileInfo(alive->fileName()).fileName()), "alive");
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept + QStringList{"Switch.mir"}));
}

TEST(Files, TellWhyAWriteFailedUntilOneSucceeds)
{
    const QString folder = ScratchPath("Types");
    ASSERT_TRUE(Files::CreateFolderPath(folder));
    const QString path = folder + "/Router.mir";
    {
        const FileSizeLimit full(1);
        EXPECT_FALSE(Files::WriteWhole(path, QByteArray(100, 'x')));
    }
    EXPECT_EQ(Files::WriteError(path), "File too large");
    // The reason belongs to the path that failed and does not show for others.
    EXPECT_EQ(Files::WriteError(ScratchPath("Other.mir")), "");
    EXPECT_EQ(Files::WithWriteError("Could not create file: " + path, path, Files::ReasonLayout::SameLine),
              "Could not create file: " + path + " (File too large)");
    // On the same line the reason goes before a closing full stop; the default layout puts it in a
    // paragraph of its own.
    EXPECT_EQ(Files::WithWriteError("The event log could not be written.", path, Files::ReasonLayout::SameLine),
              "The event log could not be written (File too large).");
    EXPECT_EQ(Files::WithWriteError("Failed to open the file for writing:\n" + path, path),
              "Failed to open the file for writing:\n" + path + "\n\nReason: File too large.");

    ASSERT_TRUE(Files::WriteWhole(path, "router"));
    EXPECT_EQ(Files::WriteError(path), "");
    EXPECT_EQ(Files::WithWriteError("Not saved.", path), "Not saved.");

    // The permissions count for the superuser too, who could write anyway.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // A folder without write permission counts both for a new file and for one that exists in it,
    // even though that file itself is writable.
    EXPECT_EQ(Files::WriteError(folder + "/New.mir"), "Permission denied");
    EXPECT_EQ(Files::WriteProtection(path), "Permission denied");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Now the other way round: only the file is protected, so a new name in the same folder is
    // free to be written.
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_EQ(Files::WriteProtection(path), "Permission denied");
    EXPECT_EQ(Files::WriteProtection(folder + "/New.mir"), "");
}

TEST(Utility, ReadsHexPairsAndPlacements)
{
    EXPECT_EQ(CUtility::StringToHex("0a:FF-10 2030"), QByteArray::fromHex("0aff102030"));
    // One digit short, not a hex digit, two separators in a row, and a pair split by a separator.
    for (const char* bad : {"0", "0G", "0A  0B", "0 A"})
        EXPECT_FALSE(CUtility::IsHexString(bad)) << bad;

    QWidget first;
    QWidget second;
    first.setGeometry(30, 40, 300, 200);
    CUtility::SaveWindowPlacement(first, "Place");
    EXPECT_TRUE(CUtility::RestoreWindowPlacement(second, "Place"));
    // A placement far off any usual screen is refused and must leave the window where it was.
    EXPECT_FALSE(CUtility::ReadWindowPlacement(second, "30000,30000,300,200,0"));
    EXPECT_EQ(second.geometry(), first.geometry());
}

TEST(DesktopPrompts, AFileToSaveGetsTheExtensionOfTheFirstFilter)
{
    // Without a prompter the prompts show their own dialogs, so the test has to operate these
    // through OnNextDialog.
    Prompts::SetPrompter(nullptr);
    // A name without an extension gets that of the first filter; one that has its own keeps it,
    // even if the filter names another.
    for (const auto& [typed, saved] : {std::pair("chart", "chart.txt"), std::pair("chart.csv", "chart.csv")}) {
        OnNextDialog([name = typed](QWidget& dialog) {
            Type(dialog, "fileNameEdit", name);
            static_cast<QDialog&>(dialog).accept();
        });
        EXPECT_EQ(Prompts::SaveFile(nullptr, "Save", ScratchPath(), "Text Files (*.txt);;All Files (*)"),
                  ScratchPath(saved));
    }
}

TEST(DesktopPrompts, TheNoticesOfTheLayersWithoutWidgetsAreMessageBoxes)
{
    Prompts::SetPrompter(nullptr);
    using Tell = void (*)(QWidget*, const QString&, const QString&);
    for (const auto& [tell, icon] :
         {std::pair<Tell, QMessageBox::Icon>(Prompts::Error, QMessageBox::Critical),
          std::pair<Tell, QMessageBox::Icon>(Prompts::Warning, QMessageBox::Warning),
          std::pair<Tell, QMessageBox::Icon>(Prompts::Information, QMessageBox::Information)}) {
        // The checks run only inside the handler, so without this flag a notice that never
        // appeared would pass unnoticed.
        bool shown = false;
        OnNextDialog([&, expected = icon](QWidget& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            EXPECT_EQ(box.icon(), expected);
            EXPECT_EQ(box.text(), "Told");
            EXPECT_EQ(box.windowTitle(), "Title");
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            shown = true;
            // Closes the box, so that the call that shows it can return.
            box.accept();
        });
        tell(nullptr, "Told", "Title");
        EXPECT_TRUE(shown) << icon;
    }
}

} // namespace
