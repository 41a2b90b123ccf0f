// How MIB objects and traps get into the requests of a device type.

#include <zusnmp/MibTree.h>

#include "editor/mib/ChartEditing.h"
#include "editor/mib/DropRules.h"
#include "editor/mib/EditorItems.h"
#include "mib/dialogs/MibObjectDlg.h"
#include "mib/dialogs/NodeRules.h"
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
        // A child that holds no MIB object ends the search too, so new objects go in front of it.
        // With objects ending in .1, .3 and .5, one ending in .4 gets position 2.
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
    // Both texts go in with a single arg() call, so a "%2" inside the first would not be taken for
    // a placeholder.
    return QString("Do you want to add a new chart item\nfor the following MIB object%1?\n\n %2")
        .arg(progress, node.m_label.isEmpty() ? node.m_oid : node.GetFullLabel());
}

} // namespace

void CMibTree::PasteRememberedItems(const QList<Item*>& items, Item* target)
{
    if (items.isEmpty())
        return;
    // A chart's sheet rebuilds expressions, with which the target or one of the sources may go.
    const QTreeWidget& sourceTree = *items.front()->treeWidget();
    QList<QPersistentModelIndex> sources;
    // The target gets an invalid index, which yields a null source below, just as for a source
    // deleted in the meantime. Its place still counts in the "2 of 3" of the progress text.
    for (const Item* item : items)
        sources << (item == target ? QModelIndex() : sourceTree.indexFromItem(item));
    Item* receiver = ReceiverOf(target);
    const bool ontoReceiver = target == receiver;

    for (int index = 0; index < sources.size(); ++index) {
        Item* source = sourceTree.itemFromIndex(sources[index]);
        if (IsTrapSubObject(receiver)) {
            if (const auto* trap = Data<CTrapNode>(source))
                PasteTrap(*trap, receiver, Last);
        } else if (IsMibObject(source)) {
            // False means that the user cancelled, which ends the whole paste. An object that is
            // merely refused returns true, and the next one has its turn.
            if (!PasteItem(source, receiver, ontoReceiver, QString(" (%1 of %2) ").arg(index + 1).arg(sources.size())))
                return;
        }
    }
}

bool CMibTree::PasteItem(Item* source, Item* request, bool ontoRequest, const QString& progress)
{
    // The copy is made before anything is deleted, because a move destroys the source and inserts
    // this copy in its place.
    const auto node = DetachedCopyOf(source);
    if (IsChartRequest(request) && !IsNumeric(*node)) {
        Prompts::Error(this, "The data type of the following MIB object\nis not suitable for the chart request:\n\n " +
                                 node->m_label);
        return true;
    }
    const bool moved = source->parent() == request;
    // Pasting within the same request just sorts the object back in by OID. A chart refuses that,
    // while a table does not ask AllowDrop about a column it already holds.
    if (moved ? IsChartRequest(request) : IsTableRequest(request) && !AllowDrop(request, source)) {
        Prompts::Beep();
        return true;
    }
    if (moved) {
        // The source must go before OidPosition counts the children; otherwise it would count
        // itself and the position would be one too high.
        DeleteItem(source);
        setCurrentItem(Insert(ItemKind::MibObject, request, node, OidPosition(request, *node)));
        SetModified(request);
        return true;
    }
    source->setSelected(false);
    Item* item = InsertMibObject(node, request);
    // No item means a duplicate that has been reported, not a cancelled paste, so the result is
    // true.
    return !item || AfterPastedItem(item, ontoRequest, progress);
}

CMibTree::Item* CMibTree::InsertMibObject(const std::shared_ptr<CMibNode>& node, Item* request)
{
    // Tested before the insertion, as the new item would otherwise be found as its own duplicate.
    if (HasSameChild(request, *node)) {
        ReportDuplicate(this, node->m_oid, "the request");
        return nullptr;
    }
    Item* item = Insert(ItemKind::MibObject, request, node, OidPosition(request, *node));
    if (!IsChartRequest(request)) {
        request->setExpanded(true);
        setCurrentItem(item);
    }
    return item;
}

// The item already stands in the request while the user is asked, so an answer other than Yes has
// to take it out again. False is returned for Cancel alone: at "2 of 5" the second item is
// deleted, the first stays, and the remaining three are not pasted.
bool CMibTree::AfterPastedItem(Item* item, bool ontoRequest, const QString& progress)
{
    Item* request = item->parent();
    CMibNode& node = *Data<CMibNode>(item);
    auto answer = QMessageBox::Yes;
    // An object without a label must get a name first; if the user gives none, that counts as No.
    // Once named, it goes on to the branches below.
    if (node.m_label.isEmpty() && !CMibObjectDlg::DefineName(this, node)) { // NOLINT(bugprone-branch-clone)
        answer = QMessageBox::No;
    } else if (IsChartRequest(request)) {
        node.m_absolute = false;
        // Put on the chart itself, the object is asked about at once, and Cancel is possible. Put
        // on an item in the chart, its properties come up first, and the question then knows just
        // yes and no.
        if (ontoRequest) {
            answer = Prompts::YesNoCancel(this, ChartItemQuestion(node, progress));
        } else {
            DoPropertiesDialog_MibNode(this, node, {.oid = node.m_oid, .absoluteMode = true, .rowIdRequired = true});
            answer = Prompts::Confirm(this, ChartItemQuestion(node, {})) ? QMessageBox::Yes : QMessageBox::No;
        }
    } else if (IsListRequest(request) && node.m_tableColumn &&
               !DoPropertiesDialog_MibNode(this, node, {.oid = node.m_oid, .rowIdRequired = true})) {
        answer = QMessageBox::No;
    }

    // Comes after the questions, because the chart item is made from the node as the dialogs have
    // left it.
    if (answer == QMessageBox::Yes && IsChartRequest(request) && !AddObjectToChart(*this, item))
        answer = QMessageBox::No;
    if (answer != QMessageBox::Yes) {
        DeleteItem(item);
        return answer == QMessageBox::No;
    }
    // The dialogs may have changed the node, so the text is formatted again from its final state.
    item->setText(0, node.Format());
    SetModified(item);
    return true;
}

void CMibTree::PasteTrap(const CTrapNode& trap, Item* folder, int position)
{
    if (HasSameChild(folder, trap)) {
        ReportDuplicate(this, trap.m_name, folder->text(0));
        return;
    }
    // The folder gets a trap of its own, so the caller's may be a temporary one, such as that of a
    // dialog.
    Item* item = Insert(ItemKind::Trap, folder, std::make_shared<CTrapNode>(trap), position);
    ShowAddedChildren(folder);
    setCurrentItem(item);
}

void CMibTree::RenameExpressionsInForms(Item* item, const QString& oldName, const QString& newName)
{
    Item* root = GetParentRootItem(item);
    // Requests that are still in the file have no data to rename in, so they are loaded before the
    // folders are walked.
    LoadAllRequests(root);
    for (const char* name : {"Forms", "Charts"}) {
        if (Item* folder = GetRequestByPath(root, name))
            RenameExpressions(folder, oldName, newName);
    }
}

void CMibTree::RenameExpressions(Item* folder, const QString& oldName, const QString& newName)
{
    for (Item* child : Children(folder)) {
        if (IsFolderItem(child)) {
            RenameExpressions(child, oldName, newName);
        } else if (auto* form = Data<CFormNode>(child)) {
            form->RenameExpressions(oldName, newName);
            // The items below a form or chart stand for its expressions, so they are brought in
            // line after the names in its data have changed.
            SyncFormExprNodes(child);
        } else if (auto* chart = Data<CChartProperties>(child)) {
            chart->RenameExpressions(oldName, newName);
            SyncExprNodes(child);
        }
    }
}
