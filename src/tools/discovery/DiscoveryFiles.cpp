#include "tools/discovery/DiscoveryFiles.h"

#include "core/Paths.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/PasswordProtection.h>
#include <platform/storage/zuStorage.h>
#include <platform/system/Files.h>

#include <QtEndian>

#include <stdexcept>

namespace {

constexpr auto RangesFolder = "IpRangers";
constexpr auto CredentialsFolder = "SnmpCredential";

qint64 Number(const zuStream& folder, const char* name)
{
    return folder.GetEntry(name, qint64(0));
}

QString Text(const zuStream& folder, const char* name)
{
    return folder.GetEntry(name, QString());
}

// A stored address has its first octet in the low byte.

quint32 ReadAddress(const zuStream& folder, const char* name)
{
    return qbswap(quint32(Number(folder, name)));
}

void WriteAddress(zuStream& folder, const char* name, quint32 address)
{
    folder.SetEntry(name, qbswap(address));
}

/// A number that names no protocol reads as none.
template <typename Protocol>
Protocol ReadProtocol(const zuStream& folder, const char* name, Protocol last)
{
    const qint64 number = Number(folder, name);
    return number >= 0 && number <= qint64(last) ? Protocol(number) : Protocol::None;
}

CSnmpCredentialElement ReadCredential(const zuStream& folder, const char* nameEntry)
{
    return {.Name = Text(folder, nameEntry),
            .SnmpVer = SnmpVersion(quint16(Number(folder, "SnmpVer"))),
            .Community = UnprotectPassword(Text(folder, "Community")),
            .V3 = {.userName = Text(folder, "UserName"),
                   .authProtocol = ReadProtocol(folder, "AuthProto", AuthProtocol::Sha1),
                   .authPassword = UnprotectPassword(Text(folder, "AuthPwd")),
                   .privProtocol = ReadProtocol(folder, "PrivProto", PrivProtocol::TripleDes),
                   .privPassword = UnprotectPassword(Text(folder, "PrivPwd")),
                   .localizeKeys = Number(folder, "LocalizeKeys") != 0,
                   .autoDiscoverEngineId = Number(folder, "AutoDiscoverContextEngineId") != 0,
                   .hexEngineId = Number(folder, "HexContextEngineId") != 0,
                   .contextEngineId = Text(folder, "ContextEngineId"),
                   .timeWindow = int(Number(folder, "TimeWindow"))}};
}

void WriteCredential(zuStream& folder, const char* nameEntry, const CSnmpCredentialElement& credential)
{
    const SnmpV3Settings& v3 = credential.V3;
    folder.SetEntry(nameEntry, credential.Name);
    folder.SetEntry("AutoDiscoverContextEngineId", v3.autoDiscoverEngineId);
    folder.SetEntry("HexContextEngineId", v3.hexEngineId);
    folder.SetEntry("LocalizeKeys", v3.localizeKeys);
    folder.SetEntry("AuthProto", qint64(v3.authProtocol));
    folder.SetEntry("PrivProto", qint64(v3.privProtocol));
    folder.SetEntry("SecurityModel", SnmpV3Settings::UserBasedSecurityModel);
    folder.SetEntry("AuthPwd", ProtectPassword(v3.authPassword));
    folder.SetEntry("Community", ProtectPassword(credential.Community));
    folder.SetEntry("ContextEngineId", v3.contextEngineId);
    folder.SetEntry("PrivPwd", ProtectPassword(v3.privPassword));
    folder.SetEntry("UserName", v3.userName);
    folder.SetEntry("TimeWindow", v3.timeWindow);
    folder.SetEntry("SnmpVer", qint64(credential.SnmpVer));
}

std::vector<zuStreamPtr> FoldersIn(const zuStream* parent)
{
    std::vector<zuStreamPtr> folders;
    if (parent)
        folders = parent->Children();
    std::erase_if(folders, [](const zuStreamPtr& child) { return !child->IsFolder(); });
    return folders;
}

/// Throws rather than replace another record of that name.
zuStreamPtr AddFolder(zuStream& parent, const QString& name)
{
    zuStreamPtr folder = parent.OpenStream(name) ? nullptr : parent.CreateFolder(name);
    if (!folder)
        throw std::runtime_error("cannot create a folder");
    return folder;
}

DiscoveryProfile ReadProfile(const zuStream& file)
{
    DiscoveryProfile profile;
    for (const zuStreamPtr& folder : FoldersIn(file.OpenStream(RangesFolder).get()))
        AddRange(profile.ranges, {ReadAddress(*folder, "IpStart"), ReadAddress(*folder, "IpEnd")});
    for (const zuStreamPtr& folder : FoldersIn(file.OpenStream(CredentialsFolder).get()))
        profile.credentials.push_back(ReadCredential(*folder, "Name"));
    return profile;
}

void WriteProfile(zuStream& file, const DiscoveryProfile& profile)
{
    const zuStreamPtr ranges = AddFolder(file, RangesFolder);
    for (int position = 0; const CIpRange range : profile.ranges) {
        const zuStreamPtr folder = AddFolder(*ranges, QString::number(position++));
        WriteAddress(*folder, "IpStart", range.start);
        WriteAddress(*folder, "IpEnd", range.end);
    }
    const zuStreamPtr credentials = AddFolder(file, CredentialsFolder);
    for (const CSnmpCredentialElement& credential : profile.credentials)
        WriteCredential(*AddFolder(*credentials, credential.Name), "Name", credential);
}

CSnmpDeviceArray ReadDevices(const zuStream& file)
{
    CSnmpDeviceArray devices;
    for (const zuStreamPtr& folder : FoldersIn(&file)) {
        AddDevice(devices, {.Address = ReadAddress(*folder, "dwIp"),
                            .SysName = Text(*folder, "SysName"),
                            .SysOid = Text(*folder, "SysOid"),
                            .IfTable = Number(*folder, "IfTable") != 0,
                            .Description = Text(*folder, "Description"),
                            .Credential = ReadCredential(*folder, "CredentialName")});
    }
    return devices;
}

void WriteDevices(zuStream& file, const CSnmpDeviceArray& devices)
{
    for (const CSnmpDevice& device : devices) {
        const zuStreamPtr folder = AddFolder(file, Ipv4ToString(device.Address));
        folder->SetEntry("IfTable", device.IfTable);
        WriteAddress(*folder, "dwIp", device.Address);
        folder->SetEntry("Description", device.Description);
        folder->SetEntry("SysName", device.SysName);
        folder->SetEntry("SysOid", device.SysOid);
        WriteCredential(*folder, "CredentialName", device.Credential);
    }
}

template <typename Content>
std::optional<Content> Load(const QString& path, Content (*read)(const zuStream&))
{
    if (!Files::Exists(path))
        return Content();
    const zuStoragePtr file = zuStorage::Open(path);
    if (!file)
        return std::nullopt;
    Content content = read(*file);
    return file->IsDamaged() ? std::nullopt : std::optional(std::move(content));
}

template <typename Content>
bool Save(const QString& path, void (*write)(zuStream&, const Content&), const Content& content)
{
    const zuStoragePtr file = Files::CreateFolderPath(GetFolderOfPath(path)) ? zuStorage::Create(path) : nullptr;
    if (!file)
        return false;
    try {
        write(*file, content);
    } catch (const std::runtime_error&) { // From AddFolder(), or for a secret that cannot be protected.
        return false;
    }
    return file->Commit();
}

} // namespace

namespace DiscoveryFiles {

QString ProfilePath()
{
    return CombinePath(ZuCWinApp::GetDefSnmpPath(), "DiscSnmpDevProfile.dat");
}

QString DevicesPath()
{
    return CombinePath(ZuCWinApp::GetDefSnmpPath(), "DiscSnmpDevices.dat");
}

std::optional<DiscoveryProfile> LoadProfile()
{
    return Load(ProfilePath(), ReadProfile);
}

std::optional<CSnmpDeviceArray> LoadDevices()
{
    return Load(DevicesPath(), ReadDevices);
}

bool SaveProfile(const DiscoveryProfile& profile)
{
    return Save(ProfilePath(), WriteProfile, profile);
}

bool SaveDevices(const CSnmpDeviceArray& devices)
{
    return Save(DevicesPath(), WriteDevices, devices);
}

} // namespace DiscoveryFiles
