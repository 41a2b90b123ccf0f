#include "core/AddressRules.h"
#include "support/RunningConsole.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"
#include "tools/walk/WalkProfile.h"
#include "tools/walk/WalkProfileListDlg.h"

#include <platform/system/DataFolder.h>
#include <zusnmp/Documents.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

namespace {

QStringList StoredNames()
{
    QStringList names;
    for (const CWalkProfile& profile : CWalkProfile::File().LoadAllProfiles<CWalkProfile>())
        names << profile.m_name;
    return names;
}

} // namespace

TEST(WalkProfiles, ComeBackWholeWithTheirCommunityAndPasswordsProtected)
{
    CWalkProfile profile;
    profile.m_address = "127.0.0.9";
    profile.m_community = "context secret";
    profile.m_version = SnmpVersion::V3;
    profile.m_v3 = {
        "ann", AuthProtocol::Sha1, "authsecret", PrivProtocol::Aes256, "privsecret", true, false, true, "80 01", 9};
    const ProfileFile file = CWalkProfile::File();
    ASSERT_TRUE(file.SaveProfileToFile(profile, "Core"));

    const CWalkProfile loaded = file.LoadProfile<CWalkProfile>("Core").value();
    EXPECT_EQ(loaded.DeviceText(), "Core (127.0.0.9)");
    EXPECT_EQ(loaded.m_version, SnmpVersion::V3);
    EXPECT_EQ(loaded.m_community, profile.m_community);
    EXPECT_EQ(loaded.m_v3, profile.m_v3);
    EXPECT_FALSE(ReadFile(file.Path()).contains("secret"));
}

TEST(WalkProfiles, KeepACommunityThatCannotBeReadWhenSavedAgain)
{
    CWalkProfile profile;
    profile.m_community = "public secret";
    const ProfileFile file = CWalkProfile::File();
    ASSERT_TRUE(file.SaveProfileToFile(profile, "Core"));
    const QString keyFile = DataFolder::Path() + "/password.key";
    const QByteArray key = ReadFile(keyFile);

    QFile::remove(keyFile);
    CWalkProfile unread = file.LoadProfile<CWalkProfile>("Core").value();
    EXPECT_FALSE(unread.m_community.isEmpty());
    unread.m_comment = "changed";
    ASSERT_TRUE(file.SaveProfileToFile(unread, "Core", "Core"));
    EXPECT_FALSE(ReadFile(file.Path()).contains("secret"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Prompted().TakeMessages().size(), 1);

    WriteFile(keyFile, key);
    EXPECT_EQ(file.LoadProfile<CWalkProfile>("Core").value().m_community, "public secret");
}

TEST(WalkProfiles, HideHexKeysAndMakeAnOpenFileTheOwnersAlone)
{
    const QByteArray key = "0A 1B 2C 3D 4E 5F 60 71";
    CWalkProfile profile;
    profile.m_v3 = {"operator", AuthProtocol::Md5, key, PrivProtocol::Des, key, false};
    const ProfileFile file = CWalkProfile::File();
    ASSERT_TRUE(file.RecordLastProfile("Core"));
    ASSERT_TRUE(QFile::setPermissions(file.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(file.SaveProfileToFile(profile, "Core"));

    const QByteArray stored = ReadFile(file.Path());
    EXPECT_TRUE(stored.contains("operator"));
    EXPECT_FALSE(stored.contains(key) || stored.contains(QByteArray::fromHex(key)));
    EXPECT_FALSE(QFile::permissions(file.Path()) & (QFile::ReadGroup | QFile::ReadOther));

    const QString keyFile = DataFolder::Path() + "/password.key";
    QFile::remove(keyFile);
    QDir().mkpath(keyFile); // Exists, and cannot be read.
    EXPECT_FALSE(file.SaveProfileToFile(profile, "Edge", "Core"));
    EXPECT_EQ(ReadFile(file.Path()), stored);
}

TEST(WalkProfiles, ReadTheOldestSchemaAndPassOverADamagedRecord)
{
    const auto document = CreateDoc(CWalkProfile::File().Path());
    const QByteArray record = QByteArray::fromHex("ffff00000c00") + "CWalkProfile" + QByteArray::fromHex("0100") +
                              "\0031.3\011127.0.0.1\006public\001c";
    document->CreateStream("Old")->Data() = record;
    document->CreateStream("Cut")->Data() = record.chopped(4);
    ASSERT_TRUE(document->Commit());

    EXPECT_EQ(StoredNames(), QStringList{"Old"});
    const CWalkProfile old = CWalkProfile::File().LoadProfile<CWalkProfile>("Old").value();
    EXPECT_EQ(old.m_community, "public");
    EXPECT_EQ(old.m_version, SnmpVersion::V2c);
    EXPECT_EQ(old.m_v3, SnmpV3Settings());
}

TEST(WalkProfiles, NeverReplaceAnotherRecordOrADamagedFile)
{
    const ProfileFile file = CWalkProfile::File();
    ASSERT_TRUE(file.SaveProfileToFile(CWalkProfile(), "Core"));
    ASSERT_TRUE(file.SaveProfileToFile(CWalkProfile(), "Edge"));
    for (const char* name : {"", "CORE", "__last_profile__", "a/b"})
        EXPECT_FALSE(file.SaveProfileToFile(CWalkProfile(), name, "Edge")) << name;
    EXPECT_TRUE(file.SaveProfileToFile(CWalkProfile(), "EDGE", "Edge"));
    EXPECT_EQ(StoredNames(), QStringList({"Core", "EDGE"}));

    WriteFile(file.Path(), "damaged");
    CWalkProfileListDlg list(nullptr);
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Failed to read the profiles from the file:\n" + file.Path()});
    OnNextDialog([](QWidget& editor) {
        Type(editor, "name", "New");
        Type(editor, "address", "127.0.0.1");
        Click(editor, "OK");
    });
    Click(list, "New Device...");
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Failed to write the profiles to the file:\n" + file.Path()});
    EXPECT_EQ(ReadFile(file.Path()), "damaged");
}

TEST(WalkProfiles, AreAddedRenamedChosenAndDeletedInTheirDialogs)
{
    RunningConsole console;
    console.AddDevice("Router");
    CWalkProfileListDlg list(nullptr);
    list.show();
    EXPECT_FALSE(Find<QPushButton>(list, "editProfile").isEnabled());
    ASSERT_TRUE(CWalkProfile::File().SaveProfileToFile(CWalkProfile(), "Access"));

    OnNextDialog([](QWidget& editor) {
        Type(editor, "name", "access");
        Click(editor, "OK");
        Type(editor, "name", "Other");
        Click(editor, "OK");
        Type(editor, "address", "127.0.0.1:24161");
        Click(editor, "OK");
        OnNextDialog([](QWidget& chooser) { Click(chooser, "OK"); });
        Click(editor, "chooseDevice");
        Screenshot(editor, "walk-profile");
        Click(editor, "OK");
    });
    Click(list, "New Device...");
    const QStringList refusals = Prompted().TakeMessages();
    EXPECT_TRUE(refusals.value(0).contains("different name"));
    EXPECT_EQ(refusals.mid(1), (QStringList{"Please provide IP address!", PortRefusal()}));
    EXPECT_EQ(Rows(Find<QTreeWidget>(list)).value(1).mid(0, 3), QStringList({"Router", "127.0.0.1", "1.3.6.1.2.1"}));

    OnNextDialog([](QWidget& editor) {
        EXPECT_TRUE(Find<QPushButton>(editor, "chooseDevice").isHidden());
        EXPECT_EQ(Find<QLineEdit>(editor, "community").text(), "public");
        Type(editor, "name", "Core");
        Click(editor, "OK");
    });
    Click(list, "Edit Device");
    EXPECT_EQ(StoredNames(), QStringList({"Access", "Core"}));
    Screenshot(list, "walk-profiles");
    Click(list, "OK");

    CWalkProfileListDlg again(nullptr);
    EXPECT_EQ(again.SelectedName(), "Core");
    Prompted().AnswerNext(QMessageBox::Ok);
    Click(again, "Delete Device");
    EXPECT_EQ(StoredNames(), QStringList{"Access"});
}
