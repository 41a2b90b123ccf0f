/*
 * Checks files written by CompoundFile with a second reader, after a change and a reopening, and
 * with content that is cut, foreign or altered. Each test starts from WriteSample, which writes
 * the file anew, and then works on the path it returns.
 */
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <platform/storage/CompoundFile.h>

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The two streams lie on either side of the 4096 bytes below which the format packs streams into
// small sectors: 5 bytes take that way, 9000 bytes get sectors of their own.
QString WriteSample()
{
    CompoundFile file(ScratchPath("sample.dat"));
    file.CreateStream("Short")->Data() = "hello";
    file.CreateStorage("Empty");
    file.CreateStorage("Folder")->CreateStream("Längere")->Data() = QByteArray(9000, 'x');
    EXPECT_TRUE(file.Commit());
    return ScratchPath("sample.dat");
}

TEST(CompoundFiles, AreReadByAnotherImplementation)
{
    // olefile raises an exception for incorrect structures at this setting, which ends Python with
    // a code other than 0. The name is escaped once more for Python, so the script itself stays
    // ASCII.
    ChildProcess python("/usr/bin/python3",
                        {"-c",
                         "import olefile, sys\n"
                         "f = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
                         "print(f.openstream('Short').read(), f.get_size('Folder/L\\xe4ngere'))",
                         WriteSample()},
                        {});
    ASSERT_EQ(python.Finish(30'000), 0) << python.Errors().data();
    EXPECT_EQ(python.Output().trimmed(), "b'hello' 9000");
}

TEST(CompoundFiles, AreChangedAndReadAgain)
{
    const QString path = WriteSample();
    auto file = CompoundFile::Open(path);
    ASSERT_TRUE(file);
    // Names are compared without regard to case, so this removes "Short".
    EXPECT_TRUE(file->DestroyElement("SHORT"));
    // A directory entry has room for 31 characters and a terminator, and the format forbids a
    // slash. Both refusals must leave the file fit to be committed.
    EXPECT_FALSE(file->CreateStream(QString(32, 'n')));
    EXPECT_FALSE(file->CreateStream("a/b"));
    ASSERT_TRUE(file->Commit());

    file = CompoundFile::Open(path);
    EXPECT_FALSE(file->OpenStream("Short"));
    EXPECT_FALSE(file->OpenStream("Empty"));
    EXPECT_TRUE(file->OpenStorage("Empty"));
    EXPECT_EQ(file->OpenStorage("folder")->OpenStream("Längere")->Data(), QByteArray(9000, 'x'));
}

TEST(CompoundFiles, AreRefusedWhenCutOrForeign)
{
    const QString path = WriteSample();
    const QByteArray whole = ReadFile(path);
    // 512 bytes are the header alone. 5000 end in the middle of a sector, and the long stream by
    // itself needs more than that.
    for (const QByteArray& content : {QByteArray(), QByteArray(2000, 'x'), whole.first(512), whole.first(5000)}) {
        WriteFile(path, content);
        EXPECT_FALSE(CompoundFile::Open(path)) << content.size();
    }
}

TEST(CompoundFiles, AreRefusedWhenTheirRootHasSiblings)
{
    const QString path = WriteSample();
    QByteArray content = ReadFile(path);
    // The root is the first entry of the directory, whose first sector the header names. The header is sector -1.
    const qint64 leftSiblingOfRoot = (qFromLittleEndian<quint32>(content.constData() + 0x30) + 1) * 512 + 0x44;
    // Four ff bytes stand for no sibling. Finding them also confirms the computed place before a
    // byte there is changed.
    ASSERT_EQ(content.mid(leftSiblingOfRoot, 4), QByteArray(4, '\xFF'));
    content[leftSiblingOfRoot] = 1;
    WriteFile(path, content);
    EXPECT_FALSE(CompoundFile::Open(path));
}

} // namespace
