/*
 * Walks a branch of a compiled MIB on a worker thread and reports the nodes whose name or
 * description fits the query. Start ends the previous search, then launches a job that holds the
 * file's read lock while FindTreeNext descends and FindInStream tests each entry. Matches gather
 * in the shared progress, which shows them in batches; what remains at the end is the job's result
 * and arrives with `finished` set.
 */
#include "model/mibfiles/MibFinder.h"

#include <platform/mibmodel/TrapNode.h>

namespace {

/// Matches that come fast are shown in batches, so that the list is not painted for each.
constexpr std::chrono::milliseconds ShowPace(50);

// Letters, digits and the underscore are not in the list, so "if_index" counts as one word while
// "if-index" counts as two.
bool IsWordSeparator(QChar character)
{
    return QStringView(u" ,:;.\"'()<>+=-/\\\r\n?!").contains(character);
}

// Types that group other nodes are shown as folders, the rest as objects.
ItemKind KindOfMatch(MibType type)
{
    switch (type) {
    case MibType::Null:
    case MibType::ObjectIdentifier:
    case MibType::TableEntry:
    case MibType::Table:
    case MibType::ObjectGroup:
        return ItemKind::Folder;
    default:
        return ItemKind::MibObject;
    }
}

// Turns a storage name into one part of the OID by dropping a trap's leading character and the
// padding zeros. Below "1.3", a further object stored as "0006" gives "1.3.6". An empty parent
// adds no dot.
QString LocationOf(const zuStream& storage, const QString& parentLocation)
{
    QString element = storage.Name();
    if (element.startsWith(TrapRecordStreamName)) {
        element.remove(0, 1);
        while (element.startsWith(u'0'))
            element.remove(0, 1);
    } else if (IsFurtherObjectName(element)) {
        element.setNum(element.toUInt());
    }
    return parentLocation.isEmpty() ? element : parentLocation + u'.' + element;
}

} // namespace

bool MibQuery::Matches(const QString& candidate) const
{
    if (text.isEmpty())
        return true;
    const qsizetype start = candidate.indexOf(text, 0, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // Covers two cases at once: no occurrence gives false, and an occurrence without the
    // whole-word condition gives true.
    if (start < 0 || !wholeWord)
        return start >= 0;
    const qsizetype end = start + text.size();
    // For "port" in "in port 3", start is 3 and end is 7, with a space on either side, so it
    // matches. The tests for the two ends of the text come first, as there is no character to look
    // at beyond them.
    return (start == 0 || IsWordSeparator(candidate[start - 1])) &&
           (end == candidate.size() || IsWordSeparator(candidate[end]));
}

CMibFinder::CMibFinder(QObject& receiver, std::function<void(Progress)> show)
    : m_show(std::move(show)), m_progress(receiver, m_show, ShowPace), m_job(receiver)
{}

void CMibFinder::Start(StoragePlace branch, QString location, MibQuery query)
{
    // The worker reads m_query without a lock, so the old job must have ended before the query is
    // replaced.
    m_job.Stop();
    m_progress.Take(); // What the search before left unshown.
    m_query = std::move(query);
    auto search = [this, branch = std::move(branch), location = std::move(location)](const std::stop_token& stop) {
        {
            // Held for the whole walk and released before the remaining matches are collected.
            // Both the file and the storage of the branch must be set, as they are used unchecked.
            const auto reading = branch.file->LockForReading();
            FindTreeNext(*branch.storage, location, stop);
        }
        // A search that was asked to stop also ends here, so its last matches are still handed
        // over.
        Progress rest = m_progress.Take();
        rest.finished = true;
        return rest;
    };
    m_job.Start(std::move(search), m_show);
}

void CMibFinder::FindTreeNext(const zuStream& storage, const QString& location, const std::stop_token& stop)
{
    const std::vector<zuStreamPtr> elements = storage.Children();
    // The storage that holds the whole tree is no node itself. Elsewhere a node is tested before
    // its children, and one without a readable entry still has its children searched.
    if (storage.Name() != MibTreeStorageName) {
        if (const auto entry = ReadMibEntry(storage, elements))
            FindInStream(*entry, location);
    }
    for (const zuStreamPtr& element : elements) {
        // The stop request is checked before each descent, so a search ends after the entry in
        // hand.
        if (element->IsFolder() && !stop.stop_requested())
            FindTreeNext(*element, LocationOf(*element, location), stop);
    }
}

// `trapsOnly` leaves out objects but not the counting: each entry read adds to `searched`, whether
// it matched or not.
void CMibFinder::FindInStream(const MibEntry& entry, const QString& location)
{
    std::optional<MibMatch> match;
    if (const auto* trap = dynamic_cast<const CTrapNode*>(entry.data.get())) {
        if (m_query.Matches(trap->m_name) || m_query.Matches(trap->m_description.ToString()))
            match = {ItemKind::Trap, trap->m_name, location, entry.data};
    } else if (const auto* object = dynamic_cast<const CMibNode*>(entry.data.get()); object && !m_query.trapsOnly) {
        if (m_query.Matches(object->m_label) || m_query.Matches(object->m_description.ToString()))
            match = {KindOfMatch(object->m_type), object->m_label, location, entry.data};
    }

    m_progress.Update([&match](Progress& progress) {
        ++progress.searched;
        if (match)
            progress.matches.push_back(std::move(*match));
    });
}
