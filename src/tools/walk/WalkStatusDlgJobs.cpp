#include "tools/walk/WalkStatusDlg.h"

#include "mib/dialogs/NewMirDlg.h"
#include "tools/walk/WalkEvents.h"
#include "ui_WalkStatusDlg.h"

#include <platform/system/Prompts.h>
#include <zusnmp/MibFiles.h>

namespace {

void CollectExpanded(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& expanded)
{
    if (!item->isExpanded())
        return;
    expanded << item;
    for (int i = 0; i < item->childCount(); ++i)
        CollectExpanded(item->child(i), expanded);
}

} // namespace

void CWalkStatusDlg::StartBuildingTree()
{
    auto build = [this, target = m_target, rows = m_rows.Rows()](const std::stop_token& stop) {
        m_detachedRoot = BuildWalkTree(target, rows, stop);
        return true;
    };
    StartJob("Loading MIB tree...", std::move(build), [this] {
        Item* root = m_ui->tree->topLevelItem(0);
        for (Item* item = CMibTree::WalkOid(root, CSnmp::OidToString(m_target.initialOid)); item; item = item->parent())
            item->setExpanded(true);
        m_ui->tree->setCurrentItem(root);
    });
}

void CWalkStatusDlg::IdentifyNodes()
{
    CNewMirDlg dialog(this, CNewMirDlg::Mode::IdentifyWalkedNodes);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Opened here because a file of the old format is converted on the interface thread. The worker then has it alone.
    const std::shared_ptr<zuStorage> file = OpenMic(dialog.Path());
    QList<Item*> expanded;
    CollectExpanded(m_ui->tree->topLevelItem(0), expanded);
    Item* current = m_ui->tree->currentItem();
    m_detachedRoot.reset(m_ui->tree->takeTopLevelItem(0));

    const auto merge = [this, file](const std::stop_token&) {
        return file && MergeCompiledMib(*file, *m_detachedRoot);
    };
    StartJob("Identifying nodes...", merge, [this, expanded, current] {
        for (Item* item : expanded)
            item->setExpanded(true);
        m_ui->tree->setCurrentItem(current);
    });
}

/// `work` runs on the worker and leaves m_detachedRoot, which goes into the tree before `arrange` is called.
void CWalkStatusDlg::StartJob(const QString& status, std::function<bool(const std::stop_token&)> work,
                              std::function<void()> arrange)
{
    m_arrangeTree = std::move(arrange);
    m_job = std::jthread([this, work = std::move(work)](const std::stop_token& stop) {
        m_jobSucceeded = work(stop);
        QCoreApplication::postEvent(this, new WalkJobEndedEvent);
    });
    SetStatus(status, StatusImage::Working);
}

void CWalkStatusDlg::FinishJob()
{
    m_job.join();
    m_ui->tree->addTopLevelItem(m_detachedRoot.release());
    std::exchange(m_arrangeTree, {})();
    if (m_jobSucceeded)
        SetStatus("Finished!", StatusImage::Success);
    else
        SetStatus("Failed! The compiled MIB could not be read.", StatusImage::Failure);
    Prompts::Beep();
}
