#include "tools/walk/WalkTreeJobs.h"

#include "mib/dialogs/NewMirDlg.h"
#include "tools/walk/WalkTree.h"

#include <platform/system/Prompts.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/MibTree.h>

namespace {

/// The rows of the items from the root down to `item`.
using ItemPath = std::vector<int>;

ItemPath PathOf(const QTreeWidgetItem* item)
{
    ItemPath path;
    for (; item && item->parent(); item = item->parent())
        path.insert(path.begin(), item->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(item)));
    return path;
}

QTreeWidgetItem* ItemAt(QTreeWidgetItem& root, const ItemPath& path)
{
    QTreeWidgetItem* item = &root;
    for (auto row = path.begin(); item && row != path.end(); ++row)
        item = item->child(*row);
    return item;
}

void CollectExpanded(const QTreeWidgetItem& item, std::vector<ItemPath>& expanded)
{
    if (!item.isExpanded())
        return;
    expanded.push_back(PathOf(&item));
    for (int i = 0; i < item.childCount(); ++i)
        CollectExpanded(*item.child(i), expanded);
}

/// The nodes of the tree's items, which go; so the nodes have the items' data alone.
std::shared_ptr<LTreeNode> TakeNodes(QTreeWidget& tree)
{
    const std::unique_ptr<QTreeWidgetItem> root(tree.takeTopLevelItem(0));
    return CMibTree::ToTreeNodes(root.get());
}

} // namespace

WalkTreeJobs::WalkTreeJobs(QWidget& window, CMibTree& tree, ShowWalkStatus showStatus)
    : m_window(window), m_tree(tree), m_showStatus(std::move(showStatus)), m_job(window)
{}

void WalkTreeJobs::StartBuilding(const WalkTarget& target, WalkRows rows)
{
    auto build = [target, rows = std::move(rows)](const std::stop_token& stop) {
        return Outcome{.root = BuildWalkTree(target, rows, stop)};
    };
    StartJob("Loading MIB tree...", std::move(build), [initialOid = target.initialOid, this](QTreeWidgetItem& root) {
        for (QTreeWidgetItem* item = CMibTree::WalkOid(&root, CSnmp::OidToString(initialOid)); item;
             item = item->parent())
            item->setExpanded(true);
        m_tree.setCurrentItem(&root);
    });
}

void WalkTreeJobs::IdentifyNodes()
{
    CNewMirDlg dialog(&m_window, CNewMirDlg::Mode::IdentifyWalkedNodes);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Opened here because a file of the old format is converted on the interface thread. The worker then has it alone.
    const std::shared_ptr<zuStorage> file = OpenMic(dialog.Path());
    std::vector<ItemPath> expanded;
    CollectExpanded(*m_tree.topLevelItem(0), expanded);
    std::optional<ItemPath> current;
    if (m_tree.currentItem())
        current = PathOf(m_tree.currentItem());
    const std::shared_ptr<LTreeNode> nodes = TakeNodes(m_tree);

    const auto merge = [file, nodes](const std::stop_token&) {
        return Outcome{.root = nodes, .succeeded = file && MergeCompiledMib(*file, *nodes)};
    };
    StartJob("Identifying nodes...", merge, [this, expanded, current](QTreeWidgetItem& root) {
        for (const ItemPath& path : expanded) {
            if (QTreeWidgetItem* item = ItemAt(root, path))
                item->setExpanded(true);
        }
        m_tree.setCurrentItem(current ? ItemAt(root, *current) : nullptr);
    });
}

template <typename Work>
void WalkTreeJobs::StartJob(const QString& status, Work work, Arrange arrange)
{
    m_job.Start(std::move(work),
                [this, arrange = std::move(arrange)](Outcome outcome) { Finish(std::move(outcome), arrange); });
    m_showStatus(status, WalkStatusImage::Working);
}

void WalkTreeJobs::Finish(Outcome outcome, const Arrange& arrange)
{
    m_tree.addTopLevelItem(TakeWalkItems(*outcome.root).release());
    arrange(*m_tree.topLevelItem(0));
    if (outcome.succeeded)
        m_showStatus("Finished!", WalkStatusImage::Success);
    else
        m_showStatus("Failed! The compiled MIB could not be read.", WalkStatusImage::Failure);
    Prompts::Beep();
}
