/*
 * Saves profiles and devices to their storage files and loads them again, comparing what comes
 * back and looking at the raw bytes for secrets. Some tests go below DiscoveryFiles and use
 * zuStorage directly, to pin the stored form or to write a file that SaveDevices would not
 * produce.
 */
#include "support/TestEnvironment.h"
#include "tools/discovery/DiscoveryFiles.h"

#include <platform/storage/zuStorage.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace DiscoveryFiles;

namespace {

// Both passwords, like the community of Public, contain the word "secret", which ExpectPrivate
// searches for. New secrets here need that word too, or the search misses them.
const CSnmpCredentialElement Secure{"Secure",
                                    SnmpVersion::V3,
                                    "context",
                                    {.userName = "ann",
                                     .authProtocol = AuthProtocol::Sha1,
                                     .authPassword = "first secret",
                                     .privProtocol = PrivProtocol::TripleDes,
                                     .privPassword = "second secret",
                                     .autoDiscoverEngineId = false,
                                     .hexEngineId = true,
                                     .contextEngineId = "80 00 01",
                                     .timeWindow = 90}};
const CSnmpCredentialElement Public{"Zulu", SnmpVersion::V2c, "public secret"};

// The file must contain Secure, because its context engine ID is the readable text that proves the
// search works.
void ExpectPrivate(const QString& path)
{
    EXPECT_TRUE(ReadFile(path).contains("80 00 01")); // So a text in the clear would be found.
    EXPECT_FALSE(ReadFile(path).contains("secret"));
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

} // namespace

TEST(DiscoveryFiles, TheProfileKeepsItsOrderAndHidesItsCommunitiesAndPasswords)
{
    // The names run against the alphabet, so a load that sorted them would be noticed.
    DiscoveryProfile profile{.credentials = {Public, Secure, {"Alpha"}}};
    // The ranges are stored under their numbers, starting with "0". Twelve of them give names of
    // two digits, and sorting those as text would put "10" before "2".
    for (quint32 host = 1; host <= 12; ++host)
        profile.ranges.push_back({0x7F000000 + host, 0x7F000014});
    ASSERT_TRUE(SaveProfile(profile));

    const DiscoveryProfile loaded = LoadProfile().value();
    EXPECT_EQ(loaded.ranges, profile.ranges);
    EXPECT_EQ(loaded.credentials, profile.credentials);
    ExpectPrivate(ProfilePath());
    const zuStreamPtr first = zuStorage::Open(ProfilePath())->OpenStream("IpRangers")->OpenStream("0");
    EXPECT_EQ(first->GetEntry("IpStart", qint64(0)), 0x0100007F);
}

TEST(DiscoveryFiles, DevicesComeBackWithTheirCredentials)
{
    const CSnmpDeviceArray devices{{0x7F0000C8, "core", "1.3.6.1.4.1.32473", true, "Line 1\nLine 2", Secure},
                                   {0x7F000002, {}, {}, false, {}, Public}};
    ASSERT_TRUE(SaveDevices(devices));
    EXPECT_EQ(LoadDevices(), devices);
    ExpectPrivate(DevicesPath());
}

TEST(DiscoveryFiles, ReadsClearSecretsMissingEntriesAndRepeatedAddresses)
{
    ASSERT_TRUE(SaveDevices({}));
    const zuStoragePtr file = zuStorage::Create(DevicesPath());
    for (const char* name : {"one", "again"}) {
        const zuStreamPtr folder = file->CreateFolder(name);
        folder->SetEntry("dwIp", qint32(0xC800007F));
        folder->SetEntry("AuthPwd", QString(name));
        folder->SetEntry("Community", QString(name) + " community");
    }
    ASSERT_TRUE(file->Commit());

    const CSnmpDeviceArray devices = LoadDevices().value();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].Address, 0x7F0000C8u);
    EXPECT_EQ(devices[0].Credential.V3.authPassword, "one");
    EXPECT_EQ(devices[0].Credential.Community, "one community");
    // The folders have no version entry, and a missing one is read as SNMPv1.
    EXPECT_EQ(devices[0].Credential.SnmpVer, SnmpVersion::V1);
}

TEST(DiscoveryFiles, AnIncompleteSaveLeavesTheOldFile)
{
    ASSERT_TRUE(SaveProfile({.credentials = {Secure}}));
    // Two credentials of one name make the save fail, and the file from the save before must still
    // load.
    EXPECT_FALSE(SaveProfile({.credentials = {{"Twin"}, {"Twin"}}}));
    EXPECT_EQ(LoadProfile().value().credentials, CSnmpCredentialsArray{Secure});
}
