#pragma once

#include "model/mibfiles/CompiledMibFile.h"

#include <platform/system/BackgroundJob.h>

struct MibQuery {
    QString text;
    bool matchCase = false;
    bool wholeWord = false;
    bool trapsOnly = false;

    /// Only the first occurrence of the text counts. The empty text matches everything.
    bool Matches(const QString& candidate) const;
};

struct MibMatch {
    ItemKind kind;
    QString name;
    QString location;
    std::shared_ptr<CItemData> data;
};

/// Searches the names and descriptions in a branch of a compiled MIB, on a thread of its own.
class CMibFinder {
public:
    struct Progress {
        int searched = 0;              ///< Nodes, since the last show.
        std::vector<MibMatch> matches; ///< Those since the last show.
        bool finished = false;
    };

    /// `show` is called on the receiver's thread, the last time with `finished` set.
    CMibFinder(QObject& receiver, std::function<void(Progress)> show);

    /// Ends the search before, which shows nothing further. `location` is the OID of the branch; it is empty for
    /// the whole tree.
    void Start(StoragePlace branch, QString location, MibQuery query);
    /// The search ends soon, and shows what it found so far.
    void Stop() { m_job.RequestStop(); }
    bool IsRunning() const { return m_job.IsRunning(); }

private:
    void FindTreeNext(const zuStream& storage, const QString& location, const std::stop_token& stop);
    void FindInStream(const MibEntry& entry, const QString& location);

    const std::function<void(Progress)> m_show;
    MibQuery m_query; ///< Constant while a search runs.
    JobProgress<Progress> m_progress;
    BackgroundJob<Progress> m_job; ///< Last, so that it is stopped first.
};
