/*
 * Writes storages to disk and reads them back, checking that a commit keeps names, order and
 * content, and that a failed or missing commit leaves the old file as it was. NewStorage runs its
 * tests once for each way of making a file. A typical test fills a storage, commits it, and reads
 * through another one opened on the same path. WriteText and ReadText handle one text in a stream
 * of a fixed name, which lets the tests of failure ask which version survived.
 */
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"

#include <platform/storage/zuStorage.h>
#include <platform/system/Files.h>

#include <QRandomGenerator>

#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;

namespace {

// Keeps the order of Children, which the tests compare with the order of creation.
QStringList Names(const zuStream& folder)
{
    QStringList names;
    for (const zuStreamPtr& child : folder.Children())
        names << child->Name();
    return names;
}

// A null storage, a bad write and a failed commit all give false, so callers pass the result of
// Create or Open unchecked. The commit is not tried after a bad write.
bool WriteText(const zuStoragePtr& storage, const QString& text)
{
    const zuStreamPtr stream = storage ? storage->CreateStream("text") : nullptr;
    return stream && (*stream << text).Good() && storage->Commit();
}

// The fallback text differs from what the tests write, so a file that can't be opened is not
// mistaken for one with an empty text.
QString ReadText(const QString& path)
{
    const zuStoragePtr storage = zuStorage::Open(path);
    const zuStreamPtr stream = storage ? storage->OpenStream("text") : nullptr;
    return stream ? stream->Read<QString>() : "(unreadable)";
}

class Storage : public testing::Test {
protected:
    QString m_path = ScratchPath("Store.DAT");
};

/// A new file is built on disk and synced when it is committed, or, for one that can be made again, built in memory
/// and written in one go; either way it appears whole or not at all.
enum class NewFile { Synced, InSweptFolder };

class NewStorage : public testing::TestWithParam<NewFile> {
protected:
    // Called where the way of creation is under test. Tests that just need an older file in place
    // use zuStorage::Create directly.
    zuStoragePtr Create() const
    {
        return GetParam() == NewFile::Synced ? zuStorage::Create(m_path) : zuStorage::CreateInSweptFolder(m_path);
    }

    QString m_path = ScratchPath("Store.DAT");
};

INSTANTIATE_TEST_SUITE_P(Storage, NewStorage, testing::Values(NewFile::Synced, NewFile::InSweptFolder),
                         [](const testing::TestParamInfo<NewFile>& info) {
                             return info.param == NewFile::Synced ? "Synced" : "InSweptFolder";
                         });

TEST_P(NewStorage, KeepsValuesEntriesAndCreationOrder)
{
    {
        const zuStoragePtr storage = Create();
        const zuStreamPtr folder = storage->CreateFolder("folder");
        folder->CreateFolder("m")->CreateStream("inner");
        *folder->CreateStream("z") << quint16{7} << qint64{-9} << 2.5 << QString("Zürich");
        folder->CreateStream("a");
        // Creating a folder again replaces the one before: the new "m" lacks "inner" and comes
        // last, after "z" and "a".
        folder->CreateFolder("m");
        // Above 2,147,483,647, so it would not survive being stored as a signed 32-bit number.
        folder->SetEntry("count", 4'000'000'000);
        folder->SetEntry("name", "core");
        ASSERT_TRUE(storage->Commit());
    }
    // The file was created as Store.DAT, so this also opens it under a name in other case.
    const zuStreamPtr folder = zuStorage::Open(ScratchPath("store.dat"))->OpenStream("folder");
    EXPECT_THAT(Names(*folder), ElementsAre("z", "a", "m"));
    EXPECT_FALSE(folder->OpenStream("m")->HasChildren());
    EXPECT_EQ(folder->GetEntry("count", 0), 4'000'000'000);
    EXPECT_EQ(folder->GetEntry("name", ""), "core");
    // An entry that holds a text does not answer for a number, and the default comes back.
    EXPECT_EQ(folder->GetEntry("name", 5), 5);

    const zuStreamPtr stream = folder->OpenStream("z");
    EXPECT_EQ(stream->Read<quint16>(), 7);
    EXPECT_EQ(stream->Read<qint64>(), -9);
    EXPECT_EQ(stream->Read<double>(), 2.5);
    EXPECT_EQ(stream->Read<QString>(), "Zürich");
    // Reading exactly to the end is no error. The next read finds nothing, returns 0 and turns the
    // stream bad.
    EXPECT_TRUE(stream->Good());
    EXPECT_EQ(stream->Read<qint32>(), 0);
    EXPECT_FALSE(stream->Good());
}

TEST_F(Storage, AStreamCreatedWithItsContentTakesThePlaceOfOneOfItsName)
{
    {
        const zuStoragePtr storage = zuStorage::Create(m_path);
        *storage->CreateStream("record") << QString("old");
        storage->CreateStream("after");
        zuStream2 record;
        record << QString("new");
        ASSERT_TRUE(storage->CreateStream("record", record.Detach()));
        ASSERT_TRUE(storage->CreateStream("empty", QByteArray()));
        ASSERT_TRUE(storage->Commit());
    }
    const zuStoragePtr storage = zuStorage::Open(m_path);
    // "record" was created before "after". Coming behind it now shows that the old stream was
    // removed and a new one added, not the content exchanged in place.
    EXPECT_THAT(Names(*storage), ElementsAre("after", "record", "empty"));
    EXPECT_EQ(storage->OpenStream("record")->Read<QString>(), "new");
    EXPECT_EQ(storage->OpenStream("empty")->Size(), 0);
}

TEST_P(NewStorage, ElementsAddedAsNewKeepTheirPlaceAmongTheOthers)
{
    // More than are stored at a time, and read, written and added the usual way in between.
    constexpr int Count = 5000;
    {
        const zuStoragePtr storage = Create();
        for (int index = 0; index < Count; ++index) {
            const zuStreamPtr folder = storage->AddNewFolder(QString::number(index));
            ASSERT_TRUE(folder && folder->AddNewStream(".", QByteArray::number(index)));
        }
        // Looks up the element added last, which may still be waiting to be stored.
        EXPECT_THAT(Names(*storage->OpenStream(QString::number(Count - 1))), ElementsAre("."));
        storage->OpenStream("7")->SetEntry("seen", 1);
        storage->CreateStream("usual");
        ASSERT_TRUE(storage->AddNewStream("last", "end"));
        ASSERT_TRUE(storage->Commit());
    }
    const zuStoragePtr storage = zuStorage::Open(m_path, StorageMode::ReadWrite);
    const QStringList names = Names(*storage);
    // The folders take places 0 to 4999, so mid(4999) below yields the last folder and the two
    // streams added after it.
    ASSERT_EQ(names.size(), Count + 2);
    EXPECT_EQ(names.first(), "0");
    EXPECT_THAT(names.mid(Count - 1), ElementsAre(QString::number(Count - 1), "usual", "last"));
    EXPECT_EQ(storage->OpenStream("4321")->OpenStream(".")->ReadBytes(4), "4321");
    EXPECT_EQ(storage->OpenStream("7")->GetEntry("seen", 0), 1);
    EXPECT_EQ(storage->OpenStream("last")->ReadBytes(3), "end");

    // A file that exists takes the element at once.
    ASSERT_TRUE(storage->AddNewStream("more", "x"));
    // Seen through the same storage, without a commit.
    EXPECT_THAT(Names(*storage).last(), "more");
}

TEST_P(NewStorage, ANewStreamOfAnySizeKeepsWhatItsBytesWereWhenAdded)
{
    // Of every size up to past what waits to be stored at a time, each from the bytes of the one before.
    const std::vector<qsizetype> sizes = {0, 1, 300 * 1024, 7, 1024 * 1024, 3};
    const auto nameOf = [](size_t index) { return QString("Zürich %1").arg(index); };
    {
        const zuStoragePtr storage = Create();
        QByteArray bytes;
        // With room for the largest size from the start, fill can go on using one buffer. A
        // storage that kept just the address of the bytes would then show letters of a later
        // round.
        bytes.reserve(*std::ranges::max_element(sizes));
        for (size_t index = 0; index < sizes.size(); ++index) {
            bytes.fill(static_cast<char>('a' + index), sizes[index]);
            ASSERT_TRUE(storage->AddNewStream(nameOf(index), bytes));
        }
        // Spoils the buffer once more before the commit, so that the last stream is tested like
        // the others.
        bytes.fill('z', 64);
        ASSERT_TRUE(storage->Commit());
    }
    const zuStoragePtr storage = zuStorage::Open(m_path);
    ASSERT_EQ(Names(*storage).size(), sizes.size());
    for (size_t index = 0; index < sizes.size(); ++index) {
        SCOPED_TRACE(index);
        const zuStreamPtr stream = storage->OpenStream(nameOf(index));
        ASSERT_TRUE(stream);
        // Size 2, for example, must come back as 307,200 times the letter "c", whatever was
        // written to the buffer later.
        EXPECT_EQ(stream->ReadBytes(stream->Size()), QByteArray(sizes[index], static_cast<char>('a' + index)));
    }
}

TEST_P(NewStorage, EachNewFileHoldsOnlyWhatWasPutInIt)
{
    // The second round makes its file over the first at the same path. Anything carried over from
    // the first would raise the count above 20 or put a "first" name in front.
    for (const QString name : {"first", "second"}) {
        const zuStoragePtr storage = Create();
        for (int index = 0; index < 20; ++index)
            ASSERT_TRUE(storage->AddNewStream(name + QString::number(index), name.toUtf8()));
        ASSERT_TRUE(storage->Commit());
    }
    const QStringList names = Names(*zuStorage::Open(m_path));
    ASSERT_EQ(names.size(), 20);
    EXPECT_EQ(names.first(), "second0");
    EXPECT_EQ(names.last(), "second19");
}

TEST_P(NewStorage, ANewElementKeepsWhatItWasGivenThoughTheWriterFillsTheSameBuffersAgain)
{
    // More than are stored at a time, and not a whole number of such batches; names that are not ASCII as well.
    constexpr int Count = 21;
    // Odd numbers give names outside ASCII and even ones plain names, so both kinds meet in one
    // batch.
    const auto nameOf = [](int index) {
        return QString(index % 2 ? QString::fromUtf8("\u00e9t\u00e9") : QString("node")) + QString::number(index);
    };
    {
        const zuStoragePtr storage = Create();
        QString name;
        zuStream2 record;
        for (int index = 0; index < Count; ++index) {
            // Shrinking to nothing and appending, rather than assigning, lets the name keep its
            // buffer from round to round, so a name held by address would change under the
            // storage.
            name.resize(0);
            name.append(nameOf(index));
            record.Clear();
            // The length follows the index: round 0 stores an empty text, round 20 one of 20
            // characters.
            record << QString(index, u'x');
            ASSERT_TRUE(storage->AddNewStream(name, record.Detach()));
        }
        ASSERT_TRUE(storage->Commit());
    }
    const zuStoragePtr storage = zuStorage::Open(m_path);
    ASSERT_EQ(Names(*storage).size(), Count);
    for (int index = 0; index < Count; ++index) {
        const zuStreamPtr stream = storage->OpenStream(nameOf(index));
        ASSERT_TRUE(stream) << index;
        EXPECT_EQ(stream->Read<QString>(), QString(index, u'x'));
    }
}

TEST_P(NewStorage, ANewElementWhoseNameIsTakenFailsTheCommit)
{
    ASSERT_TRUE(WriteText(zuStorage::Create(m_path), "old"));
    const zuStoragePtr storage = Create();
    ASSERT_TRUE(storage->AddNewStream("twice", "1"));
    // The result is left unchecked, because a taken name may come to light only when the waiting
    // elements are stored. The commit is where it has to be reported.
    storage->AddNewStream("twice", "2");
    // Rows that come after the failure are dropped rather than waited for.
    for (int index = 0; index < 5000; ++index)
        storage->AddNewFolder(QString::number(index));
    EXPECT_FALSE(storage->Commit());
    EXPECT_EQ(ReadText(m_path), "old");
}

TEST(MemoryStream, OverwritesExtendsAndStartsAgainWithoutTouchingWhatWasHandedOut)
{
    zuStream2 record;
    record.WriteBytes("abcdef");
    record.Seek(2);
    record.WriteBytes("XY");
    // Two bytes written at offset 2 replace "cd" and leave "ef" behind them, so writing in the
    // middle does not cut the stream.
    EXPECT_EQ(record.Detach(), "abXYef");
    record.Seek(5);
    record.WriteBytes("123");
    const QByteArray first = record.Detach();
    // Detach left the content in the stream. From offset 5, "123" replaces the "f" and adds two
    // bytes.
    EXPECT_EQ(first, "abXYe123");
    record.Seek(0);
    record.WriteBytes("Z");
    EXPECT_EQ(record.Detach(), "ZbXYe123");
    // The bytes handed out earlier must not follow the write at the start, even if both shared one
    // buffer until then.
    EXPECT_EQ(first, "abXYe123");

    // A text is its length and its UTF-8, at the end as over the middle.
    const auto stored = [](const QByteArray& utf8) {
        // The length is 32 bits in the machine's own byte order and counts UTF-8 bytes, not
        // characters: "Zürich" has 6 characters and length 7.
        const auto size = static_cast<quint32>(utf8.size());
        return QByteArray(reinterpret_cast<const char*>(&size), sizeof size) + utf8;
    };
    // The expected bytes come from toUtf8, so half a surrogate pair has to be replaced just as Qt
    // does it.
    for (const QString& text :
         {QString("plain"), QString("Zürich"), QString("x") + QChar(0xD800), QString(),
          QString("ASCII up to its last letters: é"), QString("ASCII but for one: \u0100 here")}) {
        record.Clear();
        record << text;
        EXPECT_EQ(record.Detach(), stored(text.toUtf8()));
    }
    // Long texts are looked at in blocks of characters: one that is not ASCII anywhere in a block or after it.
    for (const qsizetype at : {0, 1, 15, 16, 17, 31, 32, 39}) {
        for (const QChar other : {QChar(0xE9), QChar(0x100), QChar(0xD800)}) {
            QString text(40, u'a');
            text[at] = other;
            record.Clear();
            // The text in front takes 44 bytes, so the second one is written behind existing
            // content and not at the start of the stream.
            record << QString(40, u'b') << text;
            EXPECT_EQ(record.Detach(), stored(QByteArray(40, 'b')) + stored(text.toUtf8())) << at;
        }
    }
    record.Clear();
    record.WriteBytes("0123456789");
    record.Seek(2);
    record << QString("ab");
    // The text takes 4 bytes of length and 2 of content, which cover offsets 2 to 7 and leave the
    // last two digits.
    EXPECT_EQ(record.Detach(), "01" + stored("ab") + "89");
    // Over the middle, a text that is not ASCII replaces what it covers, however much the first look at it wrote.
    const QByteArray digits = QByteArray(60, '7');
    const QString late = QString(20, u'x') + QChar(0xE9);
    record.Clear();
    record.WriteBytes(digits);
    record.Seek(2);
    record << late;
    // 20 letters and one of two bytes make 22, or 26 with the length. Offsets 2 to 27 are replaced
    // and the last 32 digits must be untouched.
    const QByteArray overwritten = stored(late.toUtf8());
    EXPECT_EQ(record.Detach(), digits.first(2) + overwritten + digits.sliced(2 + overwritten.size()));
    EXPECT_EQ(first, "abXYe123");
}

TEST_P(NewStorage, AStreamWrittenInPiecesHoldsAllOfThemWhateverLooksAtItInBetween)
{
    const zuStoragePtr storage = Create();
    const zuStreamPtr stream = storage->CreateStream("text");
    QByteArray written;
    for (int piece = 0; piece < 200; ++piece) {
        const QByteArray bytes = QByteArray::number(piece) + ',';
        stream->WriteBytes(bytes);
        written += bytes;
        // The size counts pieces that are not stored yet.
        ASSERT_EQ(stream->Size(), written.size());
        // A look-up in the storage stores what the stream holds so far, and later pieces must follow it.
        if (piece % 50 == 49) {
            ASSERT_EQ(storage->OpenStream("text")->ReadBytes(written.size()), written);
        }
    }
    stream->Seek(0);
    stream->WriteBytes("X");
    written[0] = 'X';
    // One byte written at the start leaves the position at 1 and the length as it was.
    EXPECT_EQ(stream->Remaining(), written.size() - 1);
    ASSERT_TRUE(storage->Commit());
    // Asking for one byte more than there is yields nothing at all, not the shorter rest.
    EXPECT_EQ(zuStorage::Open(m_path)->OpenStream("text")->ReadBytes(written.size() + 1), QByteArray());
    EXPECT_EQ(zuStorage::Open(m_path)->OpenStream("text")->ReadBytes(written.size()), written);
}

TEST_F(Storage, AppendsToALongStreamAndMergesFolders)
{
    const QByteArray head(10'000, 'x');
    const zuStoragePtr source = zuStorage::Create(m_path);
    source->CreateFolder("shared")->CreateStream("log")->WriteBytes(head);
    ASSERT_TRUE(source->Commit());
    const zuStreamPtr log = source->OpenStream("shared")->OpenStream("log");
    log->SeekToEnd();
    // Not committed, yet the copy made below must contain it, since it is taken from the open
    // storage and not from its file.
    log->WriteBytes("tail");

    const zuStoragePtr target = zuStorage::Create(ScratchPath("target"));
    target->CreateFolder("shared")->CreateStream("own");
    ASSERT_TRUE(target->CopyFolder(*source));
    const zuStreamPtr merged = target->OpenStream("shared");
    // The folder of the same name is merged: "own" stays and "log" joins it.
    EXPECT_THAT(Names(*merged), ElementsAre("own", "log"));
    EXPECT_EQ(merged->OpenStream("log")->ReadBytes(head.size() + 4), head + "tail");
    EXPECT_TRUE(merged->Remove());
    EXPECT_FALSE(target->HasChildren());
}

TEST_P(NewStorage, ReadersSeeOnlyWhatIsCommitted)
{
    ASSERT_TRUE(WriteText(Create(), "old"));
    // The storage is gone at the end of the statement without a commit, so the old text must
    // survive it and no file may be left over.
    Create()->CreateStream("abandoned");
    const zuStoragePtr reader = zuStorage::Open(m_path);
    const zuStoragePtr writer = zuStorage::Open(m_path, StorageMode::ReadWrite);
    *writer->CreateStream("text") << QString("new");
    EXPECT_EQ(ReadText(m_path), "old");
    EXPECT_TRUE(writer->Commit());
    // The reader was opened before the commit and sees the new text without being opened again.
    EXPECT_EQ(reader->OpenStream("text")->Read<QString>(), "new");
    EXPECT_FALSE(WriteText(reader, "not allowed"));
    // Hidden files are listed too, so a temporary file left by one of the writers would show up.
    EXPECT_THAT(QDir(ScratchPath()).entryList(QDir::Files | QDir::Hidden), ElementsAre("Store.DAT"));
}

TEST_F(Storage, LeavesAWriteProtectedFileAlone)
{
    ASSERT_TRUE(WriteText(zuStorage::Create(m_path), "old"));
    QFile::setPermissions(m_path, QFile::ReadOwner);
    // Refused outright, rather than opened for reading alone.
    EXPECT_FALSE(zuStorage::Open(m_path, StorageMode::ReadWrite));
    // The folder is still writable, so the system would allow a rename over the file. Its own
    // protection has to count all the same.
    EXPECT_FALSE(zuStorage::Create(m_path));
    EXPECT_EQ(ReadText(m_path), "old");
}

TEST_P(NewStorage, AFullDiskIsReportedAndKeepsTheOldContent)
{
    ASSERT_TRUE(WriteText(zuStorage::Create(m_path), "old"));
    const QString tooLong(1'000'000, 'x');
    // Both results start as true, the value that fails the checks. They are carried out of the
    // block because the checks read files after the limit object is gone.
    bool replaced = true;
    QString reason;
    bool changed = true;
    {
        const FileSizeLimit full(100'000);
        replaced = WriteText(Create(), tooLong);
        // Asked for before the next attempt to write, so that it belongs to the failed
        // replacement.
        reason = Files::WriteError(m_path);
        changed = WriteText(zuStorage::Open(m_path, StorageMode::ReadWrite), tooLong);
    }

    EXPECT_FALSE(replaced);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(changed);
    EXPECT_EQ(ReadText(m_path), "old");
    EXPECT_THAT(QDir(ScratchPath()).entryList(QDir::Files | QDir::Hidden), ElementsAre("Store.DAT"));
}

namespace {

/// Many times what SQLite keeps of a file in memory, so that much of it is written before the commit.
constexpr int LargeCount = 3000;

// The number leads and dots fill the rest up to 4000 bytes, so a stream mixed up with another is
// noticed. All 3000 make 12,000,000 bytes.
QByteArray LargeContent(int index)
{
    return QByteArray::number(index).leftJustified(4000, '.');
}

// Stops at the first element that is refused.
bool AddLarge(zuStream& storage)
{
    for (int index = 0; index < LargeCount; ++index) {
        if (!storage.AddNewStream(QString::number(index), LargeContent(index)))
            return false;
    }
    return true;
}

} // namespace

TEST_P(NewStorage, ALargeNewFileReadsWhatItHoldsBeforeAndAfterItsCommit)
{
    const zuStoragePtr storage = Create();
    ASSERT_TRUE(AddLarge(*storage));
    // Nothing is committed yet, so content that has already left memory must be found again in the
    // unfinished file.
    for (int index = 0; index < LargeCount; ++index)
        ASSERT_EQ(storage->OpenStream(QString::number(index))->ReadBytes(4000), LargeContent(index)) << index;
    ASSERT_TRUE(storage->Commit());

    const zuStoragePtr read = zuStorage::Open(m_path);
    for (int index = 0; index < LargeCount; index += 7)
        ASSERT_EQ(read->OpenStream(QString::number(index))->ReadBytes(4000), LargeContent(index)) << index;
    EXPECT_FALSE(read->IsDamaged());
}

TEST_P(NewStorage, ADiskThatFillsWhileALargeFileIsWrittenFailsItsCommit)
{
    ASSERT_TRUE(WriteText(zuStorage::Create(m_path), "old"));
    bool committed = true;
    QString reason;
    {
        // The content is twelve times this size, so the limit is met while elements are still
        // being written.
        const FileSizeLimit full(1'000'000);
        const zuStoragePtr storage = Create();
        // The result is ignored: wherever the writing fails, the commit has to report it.
        AddLarge(*storage);
        committed = storage->Commit();
        reason = Files::WriteError(m_path);
    }
    EXPECT_FALSE(committed);
    // The cause from the system must still be known after the failed commit, not replaced by a
    // later, more general error.
    EXPECT_THAT(reason.toStdString(), testing::HasSubstr(std::strerror(EFBIG)));
    EXPECT_EQ(ReadText(m_path), "old");
}

TEST_P(NewStorage, AKilledWriterLeavesTheOldOrTheNewContent)
{
    constexpr int Length = 400'000;
    ASSERT_TRUE(WriteText(zuStorage::Create(m_path), QString(Length, 'a')));
    // A fixed seed gives the same delays in each run of the test.
    QRandomGenerator random(1);
    QSet<QChar> seen;
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            // A new file, the same storage changed again after its first commit, and an existing file.
            zuStoragePtr created;
            // Starting at the round's number shifts which of the three ways comes first. In round
            // 1 no storage has been created yet, so WriteText gets null, returns false, and the
            // next pass opens the file.
            for (int count = round; count < round + 1000; ++count) {
                if (count % 3 == 0)
                    created = Create();
                // One letter fills the whole text, and it changes with each pass: pass 30 writes
                // "e".
                const QString text(Length, QChar('a' + count % 26));
                if (count % 3 == 2)
                    WriteText(zuStorage::Open(m_path, StorageMode::ReadWrite), text);
                else
                    WriteText(created, text);
                // Closing the pipe tells the parent that the first pass is done. Later passes
                // close -1, which has no effect.
                close(std::exchange(started[1], -1));
            }
            // Leaves without the exit handlers, which belong to the parent's test run.
            _exit(0);
        }
        // The parent has to give up its own copy of the writing end, or the read below would wait
        // forever for the end of the pipe.
        close(started[1]);
        char none = 0;
        EXPECT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);
        usleep(random.bounded(8000));
        kill(writer, SIGKILL);
        // The writer must be gone before the file is read, or it could still be changing it.
        waitpid(writer, nullptr, 0);

        const QString text = ReadText(m_path);
        // A mixture of two versions has more than one letter and fails here, and so does the
        // fallback text of ReadText.
        ASSERT_TRUE(text == QString(Length, text.at(0))) << "round " << round;
        seen << text.at(0);
    }
    // At least one commit has to get through before a kill. Otherwise the rounds would have tested
    // nothing but the first content.
    EXPECT_GT(seen.size(), 1);
}

TEST_F(Storage, RefusesForeignFilesAndEndlessDepth)
{
    ASSERT_TRUE(WriteText(zuStorage::Create(m_path), "old"));
    // The list is built before the first pass, so the cut piece comes from the good file and not
    // from content written by the loop.
    for (const QByteArray& content : {QByteArray(), QByteArray("plain text"), ReadFile(m_path).first(300)}) {
        WriteFile(m_path, content);
        EXPECT_FALSE(zuStorage::Open(m_path));
    }
    EXPECT_FALSE(zuStorage::Open(ScratchPath()));

    const zuStoragePtr storage = zuStorage::Create(m_path);
    int depth = 0;
    // Ends when a folder is refused with null, so depth counts the folders that were made.
    for (zuStreamPtr folder = storage->CreateFolder("a"); folder; folder = folder->CreateFolder("a"))
        ++depth;
    EXPECT_EQ(depth, zuStream::MaxDepth);
    // A refused element spoils the whole storage, so its commit fails as well.
    EXPECT_FALSE(storage->Commit());
}

} // namespace
