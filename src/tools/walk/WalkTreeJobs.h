#pragma once

#include "tools/walk/MibWalk.h"
#include "tools/walk/WalkStatus.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/system/BackgroundJob.h>

class CMibTree;
class QTreeWidgetItem;
class QWidget;

/// Builds the tree of a walk's rows, and names its nodes after a compiled MIB, off the interface thread. The worker
/// has plain nodes of its own, from which the tree's items are made here once it is done; the tree is empty meanwhile.
class WalkTreeJobs {
public:
    /// The window asks for the compiled MIB; the tree shows the result.
    WalkTreeJobs(QWidget& window, CMibTree& tree, ShowWalkStatus showStatus);

    bool IsRunning() const { return m_job.IsRunning(); }

    /// Opens the items down to the target's initial OID once the tree is there.
    void StartBuilding(const WalkTarget& target, WalkRows rows);

    /// Asks for a compiled MIB and names the nodes of the tree after it, keeping which items are open.
    void IdentifyNodes();

private:
    struct Outcome {
        std::shared_ptr<LTreeNode> root; ///< Shared, since the worker's call must be copyable.
        bool succeeded = true;
    };
    using Arrange = std::function<void(QTreeWidgetItem& root)>;

    template <typename Work>
    void StartJob(const QString& status, Work work, Arrange arrange);
    void Finish(Outcome outcome, const Arrange& arrange);

    QWidget& m_window;
    CMibTree& m_tree;
    const ShowWalkStatus m_showStatus;
    BackgroundJob<Outcome> m_job; ///< Last, so that it is stopped before what the hand-back uses goes.
};
