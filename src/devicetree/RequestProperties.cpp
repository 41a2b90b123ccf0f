/*
 * Chooses the properties dialog for a request and tells the open window about a change. The choice
 * goes by the data that the request holds (chart, form, trap) and after that by its kind (list,
 * table). Only the chart and form dialogs can report a change; the other branches end in false,
 * and the window is left alone.
 */
#include "devicetree/RequestProperties.h"

#include "charts/pages/ChartPropertiesEditing.h"
#include "devicewindow/DeviceRequests.h"
#include "devicewindow/forms/FormProperties.h"
#include "devicewindow/requests/RequestNodeDlg.h"
#include "mib/requests/RqLoader.h"
#include "mib/tree/RequestTree.h"
#include "model/forms/FormNode.h"
#include "model/mibfiles/RequestFiles.h"

#include <platform/mibmodel/TrapNode.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/ChartProperties.h>
#include <zusnmp/NodeDialogs.h>
#include <zusnmp/PadDoc.h>
#include <zusnmp/PadFrame.h>

namespace {

void ShowListProperties(QWidget* parent, const CAgentNode& device, const LTreeNode& request)
{
    CPadFrame* editor = CPadFrame::OpenEditor();
    // The dialog learns whether there is an editor to go to. Without one, accepting it has no
    // further effect.
    CRequestNodeDlg dialog(request, request.m_kind == ItemKind::List ? "List" : "Table", editor != nullptr, parent);
    if (dialog.exec() != QDialog::Accepted || !editor)
        return;
    editor->ActivateFrame();
    editor->SelectRequestTree(GetFullRequestFilePath(device.m_deviceType), GetTreeNodePath(&request));
}

/// True when the request was changed.
bool RunDialog(QWidget* parent, const CAgentNode& device, const LTreeNode& request)
{
    if (auto* chart = request.Data<CChartProperties>()) {
        // The title follows the request's name before the dialog reads it, and keeps that value
        // even when the dialog is cancelled.
        chart->m_strTitle = request.m_name;
        return DoChartPropertiesDialog(*chart, parent);
    }
    if (auto* form = request.Data<CFormNode>())
        return DoFormPropertiesDialog(*form, parent, IsRequestFileLocked(device.m_deviceType), false);
    if (auto* trap = request.Data<CTrapNode>())
        DoPropertiesDialog_TrapNode(parent, *trap);
    else if (request.m_kind == ItemKind::List || request.m_kind == ItemKind::Table)
        ShowListProperties(parent, device, request);
    return false;
}

} // namespace

void ShowRequestProperties(QWidget* parent, const CAgentNode& device, LTreeNode& request)
{
    // RunDialog looks at the request's data, so the objects must be loaded before it.
    CRqLoader::LoadRequestObjects(request);
    if (!RunDialog(parent, device, request))
        return;
    if (CPadDoc* document = FindOpenDocument(device.m_id))
        document->UpdateRequest(request);
}
