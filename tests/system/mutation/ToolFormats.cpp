// The files of the MIB walk, the switch walk and discovery. Nothing here sends to the addresses that it reads.

#include "MutationTest.h"

#include "support/SnmpPeers.h"
#include "tools/discovery/DiscoveryFiles.h"
#include "tools/switchwalk/SwitchProfiles.h"
#include "tools/walk/WalkProfile.h"

#include <zusnmp/WalkSwitchProfile.h>

namespace {

const CSnmpCredentialElement Credential{
    "Backbone",
    SnmpVersion::V3,
    "context",
    {"ann", AuthProtocol::Sha1, "first secret", PrivProtocol::Aes128, "second secret"}};

// File is a function and not an object, so each call gives a fresh ProfileFile. One pair of
// functions can so serve both the MIB walk and the switch walk.
template <typename Profile, ProfileFile (*File)()>
QString WriteProfiles()
{
    Profile profile;
    profile.m_address = "127.0.0.1";
    profile.m_version = Credential.SnmpVer;
    profile.m_v3 = Credential.V3;
    // The name is also recorded as the last one used, because ReadProfiles checks the two
    // separately.
    return File().SaveProfileToFile(profile, "Lab") && File().RecordLastProfile("Lab") ? File().Path() : QString();
}

template <typename Profile, ProfileFile (*File)()>
bool ReadProfiles(const QString&)
{
    const ProfileFile file = File();
    int renamed = 0;
    for (const Profile& profile : file.LoadAllProfiles<Profile>()) {
        profile.m_v3.InitSNMPv3Params(profile.m_community);
        // Passes the old name along with the new one, so the profile is renamed and not added a
        // second time. Each success adds 1, and the sound file holds exactly one profile.
        renamed += file.SaveProfileToFile(profile, "Renamed", profile.m_name);
    }
    // The recorded last name is expected to be "Lab" still, as the renaming above does not touch
    // it.
    return file.LastProfile() == "Lab" && renamed == 1;
}

QString WriteDiscoveryProfile()
{
    const DiscoveryProfile profile{{{Loopback, Loopback + 9}, {Loopback + 5, Loopback + 20}}, {Credential, {"Office"}}};
    return DiscoveryFiles::SaveProfile(profile) ? DiscoveryFiles::ProfilePath() : QString();
}

bool ReadDiscoveryProfile(const QString&)
{
    const std::optional<DiscoveryProfile> profile = DiscoveryFiles::LoadProfile();
    // The two ranges overlap on purpose. They cover the offsets 0 to 9 and 5 to 20, which are 10
    // and 16 addresses, but merged they are 0 to 20 and count 21.
    return profile && DiscoveryFiles::SaveProfile(*profile) && CountAddresses(MergeIpRanges(profile->ranges)) == 21;
}

QString WriteDiscoveredDevices()
{
    // One device with every field filled in and one with nothing but its address, so that both
    // full and nearly empty records are written.
    const CSnmpDeviceArray devices{{Loopback, "core-1", "1.3.9", true, "Router", Credential}, {Loopback + 1}};
    return DiscoveryFiles::SaveDevices(devices) ? DiscoveryFiles::DevicesPath() : QString();
}

bool ReadDiscoveredDevices(const QString&)
{
    const std::optional<CSnmpDeviceArray> devices = DiscoveryFiles::LoadDevices();
    // Saves what was loaded, so that damaged values also go through the writer. The count is
    // checked last and matters for the sound file only.
    return devices && DiscoveryFiles::SaveDevices(*devices) && devices->size() == 2;
}

template <typename Profile, ProfileFile (*File)()>
constexpr StoredFormat ProfilesFormat(const char* name)
{
    // Naming the two templates here instantiates them for the profile type. Their addresses are
    // constants, which allows the table below to be constexpr.
    return {name, WriteProfiles<Profile, File>, ReadProfiles<Profile, File>, 100};
}

constexpr StoredFormat ToolFormats[] = {
    ProfilesFormat<CWalkProfile, CWalkProfile::File>("WalkProfiles"),
    ProfilesFormat<CWalkSwitchProfile, SwitchProfiles>("SwitchProfiles"),
    {"DiscoveryProfile", WriteDiscoveryProfile, ReadDiscoveryProfile, 100},
    {"DiscoveredDevices", WriteDiscoveredDevices, ReadDiscoveredDevices, 100},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Tools, Mutation, testing::ValuesIn(ToolFormats), Mutation::Name);
