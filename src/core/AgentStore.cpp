#include "core/AgentStore.h"

#include "core/OldAgentFiles.h"
#include "core/OpenDevices.h"

#include <platform/system/Clock.h>
#include <platform/system/Notices.h>
#include <zusnmp/Agents.h>
#include <zusnmp/EventRecord.h>

#include <QHash>
#include <QRect>

#include <algorithm>
#include <cstring>
#include <stdexcept>

std::map<AgentId, std::shared_ptr<CAgentNode>> AgentMap;

namespace {

constexpr char KeyPrefix[] = "Probe";
constexpr char RecordValue[] = "SnmpAgentProperties";
constexpr char NameValue[] = "szSnmpAgentName";
constexpr char RectangleValue[] = "rc";
constexpr char ImportedValue[] = "AgentsWereSavedToRegistry";
constexpr char NextIdValue[] = "NextAgentId";

constexpr std::chrono::seconds AddressIndexAge(1);

struct AddressIndex {
    QHash<QString, AgentId> ids;
    size_t devices = 0;
    std::optional<std::chrono::milliseconds> madeAt;

    void Make()
    {
        ids.clear();
        for (const auto& [id, device] : AgentMap) {
            if (!ids.contains(device->m_address))
                ids.insert(device->m_address, id);
        }
        devices = AgentMap.size();
        madeAt = Clock::Ticks();
    }

    /// Null also when the device has moved.
    const CAgentNode* Find(const QString& address) const
    {
        const auto found = ids.constFind(address);
        const CAgentNode* device = found == ids.cend() ? nullptr : FindAgent(*found);
        return device && device->m_address == address ? device : nullptr;
    }

    bool IsStaleFor(const QString& address) const
    {
        return !madeAt || devices != AgentMap.size() || ids.contains(address) ||
               Clock::Ticks() - *madeAt >= AddressIndexAge;
    }
};

/// Left, top, right and bottom; the last two lie outside.
using StoredRectangle = std::array<qint32, 4>;

RegistryKey ProbesKey()
{
    return RegistryKey::Tarvenor("Probes");
}

/// The console keeps other probes beside the SNMP devices.
bool IsAgentKeyName(const QString& name)
{
    if (!name.startsWith(KeyPrefix))
        return false;
    const int number = QStringView(name).mid(std::size(KeyPrefix) - 1).toInt();
    return number >= AgentTag(0) && number <= AgentTag(NoAgentId) + 1;
}

/// The record stays as it is, for a later version of the console or for the user to mend, but the user is told.
void ReportUnreadableAgent(const RegistryKey& key, const QString& keyName)
{
    const QString name = key.GetString(NameValue);
    const QString device = name.isEmpty() ? keyName : '"' + name + '"';
    PostSnmpEvent(SnmpEventSeverity, EventCode::Error, NoAgentId,
                  QString("The record of device %1 could not be read. The device is not listed, and its record is "
                          "kept as it is.")
                      .arg(device));
}

void LoadAgent(const RegistryKey& probes, const QString& keyName)
{
    const RegistryKey key = probes.SubKey(keyName);
    const std::optional<QByteArray> record = key.GetBinary(RecordValue);
    if (!record)
        return;
    zuStream2 stream(*record);
    auto device = std::make_shared<CAgentNode>();
    if (!device->Load(stream) || device->m_id == NoAgentId) {
        ReportUnreadableAgent(key, keyName);
        return;
    }
    if (key.GetString(NameValue) != device->m_name)
        key.SetString(NameValue, device->m_name);
    const AgentId id = device->m_id;
    AgentMap[id] = std::move(device);
}

bool WriteAgent(const CAgentNode& device)
{
    zuStream2 stream;
    try {
        device.Save(stream);
    } catch (const std::runtime_error&) {
        return false;
    }
    const RegistryKey key = AgentRegistryKey(device.m_id);
    Registry::Batch batch;
    return key.SetBinary(RecordValue, stream.Detach()) && key.SetString(NameValue, device.m_name) && batch.Commit();
}

/// The import counts as done only when all that it found has been taken in and stored.
void SaveAllAgentsToRegistry(bool importedAll)
{
    Registry::Batch batch;
    const bool saved = std::ranges::all_of(AgentMap, [](const auto& entry) { return SaveAgentNode(*entry.second); }) &&
                       (!importedAll || ProbesKey().SetInt(ImportedValue, 1));
    // A device that failed has been told already; the batch may still fail as a whole when it is stored.
    if (!batch.Commit() && saved) {
        Prompts::Error(nullptr, Registry::WithWriteError("The devices could not be saved. Those of the old device "
                                                         "file will be read again at the next start."));
    }
}

/// The record of a device that did not load still has its key, and a new device must not overwrite it.
bool IsFree(AgentId id)
{
    return id != NoAgentId && !AgentMap.contains(id) && !AgentRegistryKey(id).GetBinary(RecordValue);
}

/// The devices of the old file take the ids 0, 1, 2 ... in its order. When an import is repeated, a device that the
/// first one stored is found under its id and name; one whose id another device has taken since gets a free id.
/// False when a device was left out, because no id was free.
bool ImportOldAgents()
{
    QStringList leftOut;
    int place = 0;
    for (std::unique_ptr<CAgentNode>& device : ImportOldAgentFiles()) {
        const auto id = static_cast<AgentId>(std::min(place++, int{NoAgentId}));
        if (const CAgentNode* stored = FindAgent(id); stored && stored->m_name == device->m_name)
            continue;
        device->m_id = IsFree(id) ? id : NextAgentId();
        if (device->m_id == NoAgentId)
            leftOut << device->m_name;
        else
            AgentMap.emplace(device->m_id, std::move(device));
    }
    if (!leftOut.isEmpty()) {
        Prompts::Error(nullptr, "No device id is free for these devices of the old device file, which will be read "
                                "again at the next start:\n" +
                                    leftOut.join('\n'));
    }
    return leftOut.isEmpty();
}

} // namespace

RegistryKey AgentRegistryKey(AgentId id)
{
    return ProbesKey().SubKey(KeyPrefix + QString::number(AgentTag(id)));
}

CAgentNode* FindAgent(AgentId id)
{
    const auto found = AgentMap.find(id);
    return found == AgentMap.end() ? nullptr : found->second.get();
}

const CAgentNode* FindAgentByAddress(const QString& address)
{
    static AddressIndex index;
    if (const CAgentNode* device = index.Find(address); device || !index.IsStaleFor(address))
        return device;
    index.Make();
    return index.Find(address);
}

AgentId NextAgentId()
{
    const RegistryKey profile = RegistryKey::Tarvenor("MIB");
    auto id = static_cast<AgentId>(profile.GetInt(NextIdValue));
    for (int tried = 0; tried <= NoAgentId; ++tried, ++id) {
        if (IsFree(id)) {
            profile.SetInt(NextIdValue, id + 1);
            return id;
        }
    }
    return NoAgentId;
}

void LoadAgents()
{
    // An import that could not be stored is repeated, but not over what the user has stored since.
    LoadAgentsFromRegistry();
    if (ProbesKey().GetInt(ImportedValue) != 0)
        return;

    SaveAllAgentsToRegistry(ImportOldAgents());
}

void LoadAgentsFromRegistry()
{
    const Registry::Batch batch;
    const RegistryKey probes = ProbesKey();
    for (const QString& name : probes.SubKeyNames()) {
        if (IsAgentKeyName(name))
            LoadAgent(probes, name);
    }
}

void UnLoadAgents()
{
    OpenAgentMap.clear();
    AgentMap.clear();
}

bool SaveAgentNode(const CAgentNode& device)
{
    if (WriteAgent(device))
        return true;
    Prompts::Error(nullptr,
                   Registry::WithWriteError(QString("The settings of \"%1\" could not be saved.").arg(device.m_name)));
    return false;
}

void SaveAgentToRegistry(AgentId id, bool openAtStart)
{
    if (CAgentNode* device = FindAgent(id)) {
        device->m_openAtStart = openAtStart;
        SaveAgentNode(*device);
    }
}

bool DeleteAgentRegistryKey(const CAgentNode& device)
{
    if (AgentRegistryKey(device.m_id).Delete())
        return true;
    Prompts::Error(nullptr, Registry::WithWriteError(
                                QString("\"%1\" could not be removed from the settings.").arg(device.m_name)));
    return false;
}

void StoreAgentFrameRect(AgentId id, const QRect& place)
{
    const StoredRectangle stored{place.x(), place.y(), place.x() + place.width(), place.y() + place.height()};
    AgentRegistryKey(id).SetBinary(RectangleValue, QByteArray(reinterpret_cast<const char*>(&stored), sizeof stored));
}

std::optional<QRect> StoredAgentFrameRect(AgentId id)
{
    const QByteArray bytes = AgentRegistryKey(id).GetBinary(RectangleValue).value_or(QByteArray());
    StoredRectangle stored;
    if (bytes.size() != sizeof stored)
        return std::nullopt;
    std::memcpy(&stored, bytes.constData(), sizeof stored);
    const auto [left, top, right, bottom] = stored;
    constexpr qint32 Farthest = 0x7FFF;
    if (left > -Farthest && top > -Farthest && left < right && top < bottom && right < Farthest && bottom < Farthest)
        return QRect(left, std::max(top, 0), right - left, bottom - top);
    return std::nullopt;
}
