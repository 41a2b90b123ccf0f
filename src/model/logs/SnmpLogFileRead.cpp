/*
 * Opens daily data files and reads their polls, either one by one or gathered into m_polls. Open()
 * checks the header and sets m_nItems, on which the size of every poll read afterwards depends.
 * OpenNextStream() then walks through the period streams, and GetNextPoll() takes the polls from
 * the current one. LoadRawPolls() runs this whole sequence for one file and can be called for
 * several files in turn.
 */
#include <zusnmp/SnmpLogFile.h>

#include "core/Paths.h"
#include "model/logs/LogFormat.h"

#include <QScopeGuard>

using namespace LogFormat;
using FileInfo = CSnmpLogFile::FileInfo;

namespace {

constexpr int PeriodsPerProgressStep = 6;
constexpr int StreamIndexLimit = 1440;

FileInfo ReadModel(zuStream& stream, CChartProperties& model)
{
    try {
        if (const auto read = CArchive(stream, CArchive::Load).ReadObject<CChartProperties>()) {
            // The assignment leaves the log folder of the target as it was.
            model = *read;
            return FileInfo::Valid;
        }
        return FileInfo::BadModel;
    } catch (const CArchiveException&) {
        return FileInfo::BadModel;
    }
}

/// Checks the start of a file's "File Info", and leaves the rest of it to `readRest`.
FileInfo ReadFileInfo(const zuStorage& file, const std::function<FileInfo(zuStream&, int version)>& readRest)
{
    const zuStreamPtr info = file.OpenStream(FileInfoStream);
    const std::optional<int> version = info ? ReadIdentification(*info) : std::nullopt;
    if (!version)
        return FileInfo::NotALog;
    // The version is checked before anything behind it is read, so readRest never sees a stream
    // newer than Version.
    return *version > Version ? FileInfo::Newer : readRest(*info, *version);
}

} // namespace

bool CSnmpLogFile::Open(const QString& path)
{
    Close();
    m_szPath = path;
    m_pStorage = zuStorage::Open(path);
    // Conversion is tried only when the file does not open as a storage. If that fails too,
    // m_pStorage stays null and LoadFileInfo() reports NotALog.
    if (!m_pStorage && Convert(path))
        m_pStorage = zuStorage::Open(path);
    if (LoadFileInfo() != FileInfo::Valid) {
        Close();
        return false;
    }
    // The result is not used: the polls can be read without a settings file, and m_ChartProps then
    // keeps what it held.
    LoadLogSettingInfo(SettingsPath(GetFolderOfPath(path)));
    return true;
}

void CSnmpLogFile::Close()
{
    m_pNextStream.reset();
    m_pStorage.reset();
}

FileInfo CSnmpLogFile::LoadFileInfo()
{
    if (!m_pStorage)
        return FileInfo::NotALog;
    return ReadFileInfo(*m_pStorage, [this](zuStream& info, int version) {
        const auto items = info.Read<qint32>();
        info.Read<quint32>(); // The day, which the file's name tells too.
        if (!info.Good() || items < 0 || items > MaxItems)
            return FileInfo::NotALog;
        m_nItems = items;
        // A file below the current version carries its model right here, behind the day. From
        // Version on, the model is in the settings file alone.
        return version < Version ? ReadModel(info, m_ChartProps) : FileInfo::Valid;
    });
}

FileInfo CSnmpLogFile::LoadLogSettingInfo(const QString& path)
{
    const zuStoragePtr file = zuStorage::Open(path);
    return file ? ReadFileInfo(*file, [this](zuStream& info, int) { return ReadModel(info, m_ChartProps); })
                : FileInfo::Valid;
}

bool CSnmpLogFile::LoadRawPolls(const QString& path, const std::function<void(int period)>& reached)
{
    // Open() overwrites m_nItems, so the old number is kept for the comparison and put back on
    // failure. The rows already in m_polls are laid out by it.
    const int itemsLoaded = m_nItems;
    const QScopeGuard closer([this] { Close(); });
    if (!Open(path) || m_nItems == 0 || (!m_polls.isEmpty() && m_nItems != itemsLoaded)) {
        m_nItems = itemsLoaded;
        return false;
    }

    SnmpLogPoll poll;
    // OpenNextStream() leaves next one past the stream it opened, so the last period of a day,
    // 287, gives 288 and still passes.
    for (int next = 0; !m_bAbortLoad && OpenNextStream(next) && next <= PeriodsPerDay;) {
        while (!m_bAbortLoad && GetNextPoll(poll))
            AddPollToData(poll);
        if (const int period = next - 1; reached && period % PeriodsPerProgressStep == 0)
            reached(period);
    }
    // An abort is not reported as a failure, and the rows read until then stay in m_polls. The
    // guard closes the storage only after this result is worked out.
    return !m_pStorage->IsDamaged();
}

void CSnmpLogFile::MakeRoomForPolls(int rows)
{
    // Each row takes one double more than there are items, for its time: 100 rows of 4 items need
    // 500. The widening comes first so that the product is not computed in int.
    m_polls.reserve(m_polls.size() + qsizetype{rows} * (m_nItems + 1));
}

void CSnmpLogFile::AddPollToData(const SnmpLogPoll& poll)
{
    std::ranges::copy(poll.values, std::back_inserter(m_polls));
    // The time goes last in a row, although ReadPoll() finds it first in the stream. A double
    // holds every 32-bit number exactly.
    m_polls << poll.dwTime;
}

bool CSnmpLogFile::OpenNextStream(int& index)
{
    CloseNextStream();
    if (!m_pStorage)
        return false;
    const auto lock = m_pStorage->LockForReading();
    // Periods without polls may have no stream and are passed over: with P0 and P3 present, an
    // index of 1 opens P3 and becomes 4. When nothing is found, the index stays unchanged.
    for (int candidate = index; candidate >= 0 && candidate < StreamIndexLimit; ++candidate) {
        m_pNextStream = m_pStorage->OpenStream(PeriodStream(candidate));
        if (m_pNextStream) {
            index = candidate + 1;
            return true;
        }
    }
    return false;
}

bool CSnmpLogFile::GetNextPoll(SnmpLogPoll& poll)
{
    poll.values.resize(m_nItems);
    return m_pNextStream && ReadPoll(*m_pNextStream, poll);
}

bool CSnmpLogFile::ReadPoll(zuStream& stream, SnmpLogPoll& poll)
{
    const auto bytes = static_cast<qint64>(std::span(poll.values).size_bytes());
    // After false, the poll may be partly overwritten and must not be used.
    return stream.Read(&poll.dwTime, sizeof poll.dwTime) == sizeof poll.dwTime &&
           stream.Read(poll.values.data(), bytes) == bytes;
}
