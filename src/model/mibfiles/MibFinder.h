#pragma once

#include "model/mibfiles/CompiledMibFile.h"

#include <mutex>
#include <thread>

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
        int searched = 0;
        std::vector<MibMatch> matches; ///< Those since the last TakeProgress().
        bool finished = false;
    };

    /// `location` is the OID of the branch; it is empty for the whole tree.
    CMibFinder(StoragePlace branch, QString location, MibQuery query);

    Progress TakeProgress();
    void Stop() { m_worker.request_stop(); }

private:
    void FindTreeNext(const zuStream& storage, const QString& location, const std::stop_token& stop);
    void FindInStream(const MibEntry& entry, const QString& location);

    const MibQuery m_query;
    std::mutex m_mutex;
    Progress m_progress;
    std::jthread m_worker; ///< Last, so that it is joined first.
};
