#pragma once

#include <platform/mibmodel/LTreeNode.h>

#include <QTreeWidgetItem>

/// The strip that has an image for each ItemKind.
inline constexpr int MibTreeImageList = 7170;

/// An item of a CMibTree. Its image follows from its kind.
class CMibTreeItem : public QTreeWidgetItem {
public:
    static constexpr int ItemType = UserType + 1;

    CMibTreeItem(ItemKind kind, const QString& text, std::shared_ptr<CItemData> data = {});

    /// Null for null, and for an item of another class.
    static CMibTreeItem* From(QTreeWidgetItem* item);
    static const CMibTreeItem* From(const QTreeWidgetItem* item);

    ItemKind Kind() const { return m_kind; }
    void SetKind(ItemKind kind);

    QVariant data(int column, int role) const override;

    std::shared_ptr<CItemData> m_data;
    LTreeNode* m_node = nullptr; ///< When set, it holds the data.
    bool m_deferred = false;     ///< The content of this folder or request is still in the file only.
    bool m_damaged = false;      ///< Some of its content could not be read.
    QString m_storageName;       ///< Of a further name of its OID, whose storage is not named by the number alone.
    QString m_unreadableFile;    ///< The file that this item without data stands for, which could not be read.

private:
    ItemKind m_kind;
};
