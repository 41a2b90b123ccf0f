#pragma once

#include <zusnmp/Export.h>

#include <QList>
#include <QWidget>

#include <memory>

class CMibTree;
class QMimeData;
class QTreeWidgetItem;

/// One pane of the MIB editor: the compiled MIBs or the device types, with the commands of that tree.
class ZUSNMP_EXPORT CPadView : public QWidget {
public:
    enum class Side { CompiledMibs, DeviceTypes };

    CPadView(Side side, QWidget* parent);
    ~CPadView() override;

    CMibTree& Tree() const { return *m_tree; }

    /// The remembered items: the selected siblings that were last copied or dragged, in tree order, and their
    /// tree. They are forgotten as soon as one of them leaves its tree, so loop over a copy.
    static inline CMibTree* m_pDraggedTree = nullptr;
    static inline QList<QTreeWidgetItem*> m_DraggedItems;
    static void ForgetRememberedItems();

    /// A drag carries no items, only the word that it is about this program's remembered items.
    static std::unique_ptr<QMimeData> CreateDragData();
    static bool IsDragOfRememberedItems(const QMimeData* data);

    /// Creates the device type at `path` and shows it in `folder` of this pane, empty for the top level. An
    /// existing file is replaced only when the user agrees. A failure is reported.
    bool NewRequestFile(const QString& folder, const QString& path, bool withDefaultRequests);

    /// Writes the lock flag of a compiled MIB or a device type.
    [[nodiscard]] static bool SetLock(const QString& path, bool lock);

    /// Asks about open forms and unsaved device types, and unloads them. False when the user wants to go on editing.
    bool CloseAllRequestFiles();

private:
    Side m_side;
    CMibTree* m_tree;
};
