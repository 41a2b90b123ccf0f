/*
 * Replaces a request node's content from its file, and writes chart and form records over the
 * stored ones. Both directions find the request's storage by path. Saving runs through one
 * template that refuses locked files, needs a readable stored record and commits after writing the
 * new one.
 */
#include "mib/requests/RqLoader.h"

#include "mib/tree/RequestTree.h"
#include "model/forms/FormNode.h"
#include "model/mibfiles/DeviceTypeFile.h"

#include <platform/mibmodel/PrefNode.h>
#include <platform/system/Prompts.h>
#include <zusnmp/ChartProperties.h>
#include <zusnmp/Requests.h>

namespace {

using SaveResult = CRqLoader::SaveResult;

SaveResult Refuse(SaveResult reason)
{
    Prompts::Beep();
    return reason;
}

/// A file that the user cannot write counts as locked, as it does in the MIB editor.
template <typename Record>
SaveResult SaveRecord(const QString& path, ItemKind kind, const Record& record)
{
    const StoragePlace place = GetRequestStorageByPath(path, kind, StorageMode::ReadWrite);
    // If the file does not open for writing but the same request can be read, the result is
    // Locked; otherwise it is Failed.
    if (!place)
        return Refuse(!place.file && GetRequestStorageByPath(path, kind) ? SaveResult::Locked : SaveResult::Failed);
    if (CPrefNode settings; settings.LoadFileProperties(*place.file) && settings.m_locked)
        return Refuse(SaveResult::Locked);

    QString name;
    for (const zuStreamPtr& element : place.storage->Children()) {
        // A scratch record must load from the stream before its name is accepted; otherwise name
        // stays empty and nothing is written.
        if (element->Name().compare(RecordStreamName(kind), Qt::CaseInsensitive) == 0 && Record().Load(*element))
            name = element->Name();
    }
    const zuStreamPtr stream = name.isEmpty() ? nullptr : place.storage->CreateStream(name);
    if (!stream)
        return SaveResult::Failed;
    record.Save(*stream);
    return place.file->Commit() ? SaveResult::Saved : SaveResult::Failed;
}

} // namespace

bool CRqLoader::LoadRequestObjects(LTreeNode& request)
{
    const StoragePlace place = GetRequestStorageByPath(GetTreeNodeFullPath(&request), request.m_kind);
    if (!place)
        return false;
    // Content is dropped only once the place is found, so a failed look-up leaves the request as
    // it was.
    DestroyRequestsEx(request);
    for (const zuStreamPtr& element : place.storage->Children()) {
        if (!element->IsFolder())
            LoadRequest(request, *element);
    }
    // With a record in place, LoadRequest() takes the request as loaded.
    if (!request.m_data)
        request.m_data = MakeEmptyRecord(request.m_kind);
    return true;
}

SaveResult CRqLoader::SaveChartProperties(const QString& path, const CChartProperties& chart)
{
    return SaveRecord(path, ItemKind::Chart, chart);
}

SaveResult CRqLoader::SaveFormProperties(const QString& path, const CFormNode& form)
{
    // The controls of an old record hold the form's only copies of their objects. The MIB editor converts those.
    if (!CCtrlRectTrackerList(form.m_controls).TakeEmbeddedNodes().empty())
        return SaveResult::Failed;
    return SaveRecord(path, ItemKind::Form, form);
}
