#include "editor/mib/TreePaste.h"

#include <zusnmp/MibTree.h>

#include "editor/mib/ChartEditing.h"
#include "editor/mib/DropRules.h"
#include "editor/mib/EditorItems.h"
#include "mib/dialogs/MibObjectDlg.h"
#include "mib/dialogs/NodeRules.h"
#include "mib/tree/RequestBranch.h"
#include "model/forms/FormNode.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Prompts.h>
#include <zusnmp/ChartProperties.h>

namespace {

/// Behind the leading objects whose OID is not greater.
int OidPosition(const QTreeWidgetItem* request, const CMibNode& node)
{
    int position = 0;
    for (; position < request->childCount(); ++position) {
        const auto* other = CMibTree::Data<CMibNode>(request->child(position));
        if (!other || other->CompareOid(node) > 0)
            break;
    }
    return position;
}

void ReportDuplicate(QWidget* parent, const QString& name, const QString& place)
{
    Prompts::Beep();
    Prompts::Error(parent, QString("The item %1 is already in %2.").arg(name, place));
}

QString ChartItemQuestion(const CMibNode& node, const QString& progress)
{
    return QString("Do you want to add a new chart item\nfor the following MIB object%1?\n\n %2")
        .arg(progress, node.m_label.isEmpty() ? node.m_oid : node.GetFullLabel());
}

} // namespace

void TreePaste::PasteRememberedItems(const QList<Item*>& items, Item* target)
{
    if (items.isEmpty())
        return;
    // A chart's sheet rebuilds expressions, with which the target or one of the sources may go.
    const QTreeWidget& sourceTree = *items.front()->treeWidget();
    QList<QPersistentModelIndex> sources;
    for (const Item* item : items)
        sources << (item == target ? QModelIndex() : sourceTree.indexFromItem(item));
    Item* receiver = ReceiverOf(target);
    const bool ontoReceiver = target == receiver;

    for (int index = 0; index < sources.size(); ++index) {
        Item* source = sourceTree.itemFromIndex(sources[index]);
        if (CMibTree::IsTrapSubObject(receiver)) {
            if (const auto* trap = CMibTree::Data<CTrapNode>(source))
                PasteTrap(*trap, receiver, CMibTree::Last);
        } else if (CMibTree::IsMibObject(source)) {
            if (!PasteItem(source, receiver, ontoReceiver, QString(" (%1 of %2) ").arg(index + 1).arg(sources.size())))
                return;
        }
    }
}

bool TreePaste::PasteItem(Item* source, Item* request, bool ontoRequest, const QString& progress)
{
    const auto node = DetachedCopyOf(source);
    if (CMibTree::IsChartRequest(request) && !IsNumeric(*node)) {
        Prompts::Error(&m_tree,
                       "The data type of the following MIB object\nis not suitable for the chart request:\n\n " +
                           node->m_label);
        return true;
    }
    const bool moved = source->parent() == request;
    if (moved ? CMibTree::IsChartRequest(request) : CMibTree::IsTableRequest(request) && !AllowDrop(request, source)) {
        Prompts::Beep();
        return true;
    }
    if (moved) {
        CMibTree::DeleteItem(source);
        m_tree.setCurrentItem(m_tree.Insert(ItemKind::MibObject, request, node, OidPosition(request, *node)));
        CMibTree::SetModified(request);
        return true;
    }
    source->setSelected(false);
    Item* item = InsertMibObject(node, request);
    return !item || AfterPastedItem(item, ontoRequest, progress);
}

TreePaste::Item* TreePaste::InsertMibObject(const std::shared_ptr<CMibNode>& node, Item* request)
{
    if (CMibTree::HasSameChild(request, *node)) {
        ReportDuplicate(&m_tree, node->m_oid, "the request");
        return nullptr;
    }
    Item* item = m_tree.Insert(ItemKind::MibObject, request, node, OidPosition(request, *node));
    if (!CMibTree::IsChartRequest(request)) {
        request->setExpanded(true);
        m_tree.setCurrentItem(item);
    }
    return item;
}

bool TreePaste::AfterPastedItem(Item* item, bool ontoRequest, const QString& progress)
{
    Item* request = item->parent();
    CMibNode& node = *CMibTree::Data<CMibNode>(item);
    auto answer = QMessageBox::Yes;
    if (node.m_label.isEmpty() && !CMibObjectDlg::DefineName(&m_tree, node)) { // NOLINT(bugprone-branch-clone)
        answer = QMessageBox::No;
    } else if (CMibTree::IsChartRequest(request)) {
        node.m_absolute = false;
        if (ontoRequest) {
            answer = Prompts::YesNoCancel(&m_tree, ChartItemQuestion(node, progress));
        } else {
            DoPropertiesDialog_MibNode(&m_tree, node, {.oid = node.m_oid, .absoluteMode = true, .rowIdRequired = true});
            answer = Prompts::Confirm(&m_tree, ChartItemQuestion(node, {})) ? QMessageBox::Yes : QMessageBox::No;
        }
    } else if (CMibTree::IsListRequest(request) && node.m_tableColumn &&
               !DoPropertiesDialog_MibNode(&m_tree, node, {.oid = node.m_oid, .rowIdRequired = true})) {
        answer = QMessageBox::No;
    }

    if (answer == QMessageBox::Yes && CMibTree::IsChartRequest(request) && !AddObjectToChart(m_tree, item))
        answer = QMessageBox::No;
    if (answer != QMessageBox::Yes) {
        CMibTree::DeleteItem(item);
        return answer == QMessageBox::No;
    }
    item->setText(0, node.Format());
    CMibTree::SetModified(item);
    return true;
}

void TreePaste::PasteTrap(const CTrapNode& trap, Item* folder, int position)
{
    if (CMibTree::HasSameChild(folder, trap)) {
        ReportDuplicate(&m_tree, trap.m_name, folder->text(0));
        return;
    }
    Item* item = m_tree.Insert(ItemKind::Trap, folder, std::make_shared<CTrapNode>(trap), position);
    ShowAddedChildren(folder);
    m_tree.setCurrentItem(item);
}

void TreePaste::RenameExpressionsInForms(Item* item, const QString& oldName, const QString& newName)
{
    Item* root = CMibTree::GetParentRootItem(item);
    m_tree.LoadAllRequests(root);
    for (const char* name : {"Forms", "Charts"}) {
        if (Item* folder = CMibTree::GetRequestByPath(root, name))
            RenameExpressions(folder, oldName, newName);
    }
}

void TreePaste::RenameExpressions(Item* folder, const QString& oldName, const QString& newName)
{
    for (Item* child : m_tree.Children(folder)) {
        if (CMibTree::IsFolderItem(child)) {
            RenameExpressions(child, oldName, newName);
        } else if (auto* form = CMibTree::Data<CFormNode>(child)) {
            form->RenameExpressions(oldName, newName);
            m_tree.Requests().SyncFormExprNodes(child);
        } else if (auto* chart = CMibTree::Data<CChartProperties>(child)) {
            chart->RenameExpressions(oldName, newName);
            m_tree.SyncExprNodes(child);
        }
    }
}
