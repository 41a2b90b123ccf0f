#pragma once

#include <platform/widgets/PropertySheet.h>
#include <zusnmp/Export.h>

#include <QIcon>

class CRootNode;
class LTreeNode;
class QTreeWidget;
class QTreeWidgetItem;

/// Shows the author and description of a file, and the subtypes of a device type. True when they were written.
ZUSNMP_EXPORT bool DoPropertiesDialog_RootNode(QWidget* parent, CRootNode& root, bool isDeviceType);

/// Appends each image of a strip three times: a device has an image for each of its states.
ZUSNMP_EXPORT void AddAgentBitmaps(QList<QIcon>& images, int strip);

/// The page "Device Subtypes".
class ZUSNMP_EXPORT CRootNode2Page : public PropertyPage {
public:
    enum class Mode {
        Edit,   ///< The top node is one device type. Applying the page rebuilds its children.
        Locked, ///< The same, only to look at.
        Choose, ///< The top node's children are device types. Applying the page sets the chosen path.
    };

    /// The tree stays the caller's. `chosenPath` is selected as far as it leads.
    CRootNode2Page(LTreeNode& subtypes, Mode mode, const QString& chosenPath = {});

    /// "type/subtype/..."
    const QString& ChosenPath() const { return m_chosenPath; }

    bool OnApply() override;

private:
    QTreeWidgetItem* AddItem(QTreeWidgetItem& parent, const QString& name);
    QTreeWidgetItem* AddBranch(QTreeWidgetItem& parent, const LTreeNode& node);
    void SelectPath(const QString& path);
    void AddEditingCommands();
    void ShowMenu(const QPoint& position);
    void AddSubtype(QTreeWidgetItem* parent);
    QTreeWidgetItem* SelectedSubtype() const;

    LTreeNode& m_subtypes;
    const Mode m_mode;
    QString m_chosenPath;
    QTreeWidget* m_tree;
    QList<QIcon> m_images;
};
