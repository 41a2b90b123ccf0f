/*
 * Writes and reads trees depth first through one recursive function for both directions: kind,
 * name, number of children, then the children. The item data in m_data is not part of it.
 */
#include <platform/mibmodel/LTreeNode.h>

#include <platform/archive/Archive.h>

namespace {

void SerializeNode(CArchive& archive, LTreeNode& node, int depth)
{
    // Bounds the recursion, since the nesting comes from the data when loading.
    if (depth > zuStream::MaxDepth)
        throw CArchiveException(CArchiveException::Cause::BadData);

    archive.ExchangeAs<quint8>(node.m_kind);
    archive.Exchange(node.m_name);
    if (archive.IsStoring()) {
        archive.WriteCount(static_cast<quint32>(node.m_children.size()));
        for (const auto& child : node.m_children)
            SerializeNode(archive, *child, depth + 1);
    } else {
        node.m_children.clear();
        // Folder is provisional: the call reads the true kind over it.
        for (quint32 count = archive.ReadCount(); count > 0; --count)
            SerializeNode(archive, node.AddChild(ItemKind::Folder), depth + 1);
    }
}

bool SerializeTree(zuStream& stream, CArchive::Mode mode, LTreeNode& top)
{
    try {
        CArchive archive(stream, mode);
        SerializeTree(archive, top);
    } catch (const CArchiveException&) {
        // Callers see a bad archive as a failed stream, not as an exception.
        stream.SetFailed();
    }
    return stream.Good();
}

} // namespace

LTreeNode::LTreeNode(ItemKind kind, QString name, std::shared_ptr<CItemData> data)
    : m_kind(kind), m_name(std::move(name)), m_data(std::move(data))
{}

LTreeNode& LTreeNode::AddChild(ItemKind kind, const QString& name, std::shared_ptr<CItemData> data)
{
    return AddChild(std::make_unique<LTreeNode>(kind, name.left(MaxNameLength), std::move(data)));
}

// Nodes live on the heap, so the returned reference outlasts growth of the list.
LTreeNode& LTreeNode::AddChild(std::unique_ptr<LTreeNode> child)
{
    child->m_parent = this;
    return *m_children.emplace_back(std::move(child));
}

void SerializeTree(CArchive& archive, LTreeNode& top)
{
    SerializeNode(archive, top, 0);
}

void SaveTree(zuStream& stream, const LTreeNode& top)
{
    // Storing changes nothing.
    SerializeTree(stream, CArchive::Store, const_cast<LTreeNode&>(top));
}

std::unique_ptr<LTreeNode> LoadTree(zuStream& stream)
{
    auto top = std::make_unique<LTreeNode>();
    // A tree that failed halfway is dropped, and the caller gets null.
    return SerializeTree(stream, CArchive::Load, *top) ? std::move(top) : nullptr;
}
