#pragma once

#include "model/forms/CtrlRectTrackerList.h"
#include "model/forms/PollingSettings.h"

#include <platform/mibmodel/ExprRequestObj.h>

class CMibTree;
class QTreeWidgetItem;
class QWidget;

/// Adds copies of the objects to a form request, except those that it has. Returns the number added.
int InsertMissingMibNodes(CMibTree& tree, QTreeWidgetItem* formItem, const CMibNodeList& nodes);

/// A form request: its title, polling settings and controls. Its MIB objects are the request's children.
class CFormNode : public CItemData, public CSerializable {
public:
    static const ArchiveClass Class;

    /// A record that does not load whole leaves the form as it was.
    [[nodiscard]] bool Load(zuStream& stream);
    void Save(zuStream& stream) const;

    const ArchiveClass& GetArchiveClass() const override { return Class; }

    /// Damaged controls or settings are reported to the user; the form keeps what was read before them.
    void Serialize(CArchive& archive) override;

    /// Moves the MIB objects that the controls of an old record hold to below the form's item.
    void AddTrackerNodesToTree(CMibTree& tree, QTreeWidgetItem* formItem);

    /// True when the user changed the title or a setting.
    bool DoPropertiesDlg(QWidget* parent, bool locked, bool titleEditable);

    /// The same for a request item, whose text follows the title. Tree and item may be null.
    bool EditProperties(CMibTree* tree, QTreeWidgetItem* item, bool titleEditable);

    /// Follows the renaming of an expression, or of a folder of expressions.
    void RenameExpressions(const QString& oldName, const QString& newName);

    /// Adds copies of the expressions that the controls use, unless the list has them.
    void CopyExpressions(CExprRequestObjList& expressions, CMibTree& tree, QTreeWidgetItem* formItem) const;

    /// Lays out controls for the MIB objects and tables among `items`, below those that the form has, in the font of
    /// `view`. Returns their number, without group boxes and the "Set List" button. InsertPendingNodes() must follow.
    int AddControlsForMibNodes(const QWidget& view, CMibTree& tree, const QList<QTreeWidgetItem*>& items);

    /// Inserts the objects of those controls that the form's item lacks, and returns their number.
    int InsertPendingNodes(CMibTree& tree, QTreeWidgetItem* formItem);

    QString m_title;
    PollingSettings m_polling;
    CCtrlRectTrackerList m_controls;

private:
    void SerializeContent(CArchive& archive);

    CMibNodeList m_pendingNodes;
};
