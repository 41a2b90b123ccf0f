#pragma once

#include <platform/mibmodel/ItemData.h>
#include <platform/mibmodel/ItemKind.h>

#include <QString>

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

class CArchive;
class zuStream;

/// A node of a tree that needs no widget: requests, device subtypes, pre-loaded MIBs. It owns its children and shares
/// its data. Its children point back at it, so it neither moves nor is copied.
class LTreeNode {
public:
    static constexpr int MaxNameLength = 31;

    explicit LTreeNode(ItemKind kind = ItemKind::Folder, QString name = {}, std::shared_ptr<CItemData> data = {});
    LTreeNode(const LTreeNode&) = delete;
    LTreeNode& operator=(const LTreeNode&) = delete;

    /// Adds a last child, whose name is cut to MaxNameLength.
    LTreeNode& AddChild(ItemKind kind, const QString& name = {}, std::shared_ptr<CItemData> data = {});

    /// Takes over a whole tree as the last child.
    LTreeNode& AddChild(std::unique_ptr<LTreeNode> child);

    /// Null when the node has no data of that class.
    template <typename T>
    T* Data() const
    {
        // A class that none derives from is told by its type alone, at less cost than a cast that searches bases.
        if constexpr (std::is_final_v<T>)
            return m_data && typeid(*m_data) == typeid(T) ? static_cast<T*>(m_data.get()) : nullptr;
        else
            return dynamic_cast<T*>(m_data.get());
    }

    LTreeNode* m_parent = nullptr;
    std::vector<std::unique_ptr<LTreeNode>> m_children;
    ItemKind m_kind;
    QString m_name;
    std::shared_ptr<CItemData> m_data;
};

/// These store and load the kinds and names of a tree, not its data. LoadTree() gives null for a damaged record.
void SaveTree(zuStream& stream, const LTreeNode& top);
std::unique_ptr<LTreeNode> LoadTree(zuStream& stream);
void SerializeTree(CArchive& archive, LTreeNode& top);
