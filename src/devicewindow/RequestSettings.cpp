/*
 * Stores changed chart or form settings in the request file of a device's type and hands them to
 * whatever else shows the same request. Both public savers pack their differences into callbacks
 * and share one path: write, then update the MIB editor's tree and the other open windows of that
 * type. If the file is locked, the user may name an unlocked copy instead; the device takes that
 * type over before the same write runs again, and other devices of the old type can then follow.
 */
#include "devicewindow/RequestSettings.h"

#include "core/AgentStore.h"
#include "devicewindow/DeviceRequests.h"
#include "mib/requests/RqLoader.h"
#include "mib/tree/EditorLink.h"
#include "model/forms/FormNode.h"
#include "model/mibfiles/RequestFiles.h"
#include "ui/dialogs/SaveMirAsDlg.h"

#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/ChartProperties.h>
#include <zusnmp/MibTree.h>

#include <QFile>

#include <functional>

namespace {

using SaveResult = CRqLoader::SaveResult;

using EditorUpdate = std::function<void(CMibTree& editor, QTreeWidgetItem* request)>;

/// What differs between a chart's settings and a form's.
struct ChangedSettings {
    QString lockedQuestion; ///< With %1 for the device type.
    // Runs a second time, with the path in the copy, when the first path proved to be locked.
    std::function<SaveResult(const QString& path)> save;
    std::function<void(const CPadDoc& other)> passOn;
    std::function<void(const QString& path)> passOnToEditor;
};

// Does nothing when the tree, the file's root or the request in it is not found, so callers need
// not check.
void UpdateEditor(const QString& fullRequestPath, const EditorUpdate& update)
{
    CMibTree* tree = EditorLink::OpenEditorRequestsTree();
    if (!tree)
        return;
    const auto [file, place] = SplitFileAndPlace(fullRequestPath);
    QTreeWidgetItem* root = tree->FindRequestFileRoot(file);
    if (QTreeWidgetItem* request = root ? CMibTree::GetRequestByPath(root, place) : nullptr)
        update(*tree, request);
}

void ReportFailure(const ZuRFormView& view)
{
    const CPadDoc& document = *view.GetDocument();
    const QString file = GetFullRequestFilePath(document.GetFullRequestPath(view.GetRequestPath()));
    document.PostEvent(
        EventCode::Error,
        Files::WithWriteError(QString("Failed to save the settings of \"%1\".").arg(view.GetRequestPath()), file,
                              Files::ReasonLayout::SameLine));
}

// Tries numbers from 2 upwards: for "Router", with "Router (2)" already taken, the proposal is
// "Router (3)".
QString ProposeName(const QString& deviceType)
{
    constexpr int LastNumber = 999;
    QString name;
    for (int number = 2; number <= LastNumber; ++number) {
        name = QString("%1 (%2)").arg(RequestFileBaseName(deviceType), QString::number(number));
        if (!CSaveMirAsDlg::DeviceTypeExists(name))
            break;
    }
    return name;
}

/// The device-type text of an unlocked copy that the user has named; empty when there is none.
QString CopyDeviceType(QWidget* parent, const QString& deviceType)
{
    CSaveMirAsDlg dialog(deviceType, ProposeName(deviceType), parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};

    const QString path = GetFullRequestFilePath(dialog.NewName());
    if (Files::Copy(GetFullRequestFilePath(deviceType), path)) {
        // The source is a locked type, so the copy is unlocked before settings are written to it.
        // The device type text may also name a place within the file, which the new text keeps.
        if (SetRequestFileLock(path, false))
            return dialog.NewName() + SplitRequestPath(deviceType).place;
        // A copy that cannot be unlocked is of no use here and would go on occupying its name.
        QFile::remove(path);
    }
    Prompts::Error(parent, QString("Failed to create the device type \"%1\".").arg(dialog.NewName()));
    return {};
}

void OfferToOtherDevices(CAgentFrame* frame, const QString& oldType, const QString& newType)
{
    const QString question = "Do you want to change the device type to \"%1\" for all devices that are currently "
                             "assigned the device type \"%2\"?";
    // The saving device has already been stored with the new type, so the question is about the
    // remaining ones. Passing both names in one arg() call keeps a "%2" inside a name from being
    // replaced.
    if (!IsMirUsedByAgent(oldType) || !Prompts::Confirm(frame, question.arg(newType, oldType)))
        return;

    // Open windows are switched while their agents still carry the old type to compare with;
    // renaming the agents first could leave no match.
    for (CAgentFrame* other : GetAgentFrames()) {
        if (other->GetDocument().GetAgent()->m_deviceType.compare(oldType, Qt::CaseInsensitive) == 0)
            other->RefreshRequests(newType);
    }
    RenameMirInAgents(oldType, newType);
}

void SaveAsNewDeviceType(ZuRFormView& view, const ChangedSettings& settings)
{
    CPadDoc& document = *view.GetDocument();
    CAgentNode& device = *document.GetAgent();
    const QString oldType = device.m_deviceType;
    if (!Prompts::Confirm(&view, settings.lockedQuestion.arg(oldType)))
        return;
    const QString newType = CopyDeviceType(&view, oldType);
    // Empty covers both a cancelled dialog and a failed copy; the device has not been touched yet.
    if (newType.isEmpty())
        return;

    CAgentFrame* frame = view.GetAgentFrame();
    // The order matters from here on: the device gets its new type, the active requests are
    // remembered before the reload below, and the path is asked for again so that the write goes
    // to the copy.
    device.m_deviceType = newType;
    device.m_rememberedTabs = frame->RememberActiveRequests();
    SaveAgentNode(device);
    if (settings.save(document.GetFullRequestPath(view.GetRequestPath())) != SaveResult::Saved)
        ReportFailure(view);
    ReloadAgentRequestTree(document);
    frame->SelectTab(&view);
    // Loaded only after the write, so that the editor reads the copy with the new settings in it.
    if (CMibTree* editor = EditorLink::OpenEditorRequestsTree())
        editor->LoadMirFile(nullptr, GetFullRequestFilePath(newType));
    OfferToOtherDevices(frame, oldType, newType);
}

void SaveSettings(ZuRFormView& view, const ChangedSettings& settings)
{
    const CPadDoc& document = *view.GetDocument();
    const QString path = document.GetFullRequestPath(view.GetRequestPath());
    const SaveResult result = settings.save(path);
    if (result == SaveResult::Locked) {
        // The old type's file has not changed, so there is nothing to pass on to its other
        // windows.
        SaveAsNewDeviceType(view, settings);
        return;
    }
    // After a failed write the editor keeps what it has, while the open windows below still take
    // the new settings.
    if (result == SaveResult::Failed)
        ReportFailure(view);
    else
        settings.passOnToEditor(path);

    for (const CAgentFrame* frame : GetAgentFrames()) {
        const CPadDoc& other = frame->GetDocument();
        if (&other != &document && other.GetAgent()->m_deviceType == document.GetAgent()->m_deviceType)
            settings.passOn(other);
    }
}

} // namespace

void SaveChartSettings(ZuRFormView& view, const CChartProperties& chart)
{
    // A chart is titled with its request's name.
    CChartProperties stored(chart);
    stored.m_strTitle = view.GetRequestPath().section('/', -1);
    // The callbacks refer to locals of this function, which works because SaveSettings() calls
    // them only before it returns.
    SaveSettings(view, {"The chart settings cannot be saved because the device type \"%1\" is locked.\n"
                        "Do you want to save it as a new device type?",
                        [&](const QString& path) { return CRqLoader::SaveChartProperties(path, stored); },
                        [&](const CPadDoc& other) { other.UpdateOpenChart(view.GetRequestPath(), stored); },
                        [&](const QString& path) { PassChartToEditor(path, stored); }});
}

void SaveFormSettings(ZuRFormView& view, const CFormNode& form)
{
    SaveSettings(view, {"The form settings cannot be saved because the device type \"%1\" is locked.\n"
                        "Do you want to save it as a new device type?",
                        [&](const QString& path) { return CRqLoader::SaveFormProperties(path, form); },
                        [&](const CPadDoc& other) { other.UpdateOpenForm(view.GetRequestPath(), form); },
                        [&](const QString& path) {
                            UpdateEditor(path, [&](CMibTree&, QTreeWidgetItem* request) {
                                // A device window changes only how a form polls; its controls are the editor's.
                                if (auto* edited = CMibTree::Data<CFormNode>(request))
                                    edited->m_polling = form.m_polling;
                            });
                        }});
}

void PassChartToEditor(const QString& fullRequestPath, const CChartProperties& chart)
{
    UpdateEditor(fullRequestPath, [&](CMibTree& editor, QTreeWidgetItem* request) {
        // An item that holds something other than a chart is left alone. Otherwise it gets a copy
        // of its own, and its expression nodes are synchronised after that.
        if (CMibTree::Data<CChartProperties>(request)) {
            CMibTree::SetItemData(request, std::make_shared<CChartProperties>(chart));
            editor.SyncExprNodes(request);
        }
    });
}
