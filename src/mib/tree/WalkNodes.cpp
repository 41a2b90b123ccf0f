#include "mib/tree/WalkNodes.h"

#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/MibTypes.h>
#include <platform/storage/zuStorage.h>

#include <algorithm>

namespace {

quint64 SubIdOf(const std::unique_ptr<LTreeNode>& node)
{
    return LeadingNumber(node->m_name);
}

/// Where the child with that sub-identifier is or belongs. A column of a table may have thousands.
auto WalkPosition(LTreeNode& parent, quint32 subId)
{
    return std::ranges::lower_bound(parent.m_children, quint64{subId}, {}, SubIdOf);
}

LTreeNode* FindChild(LTreeNode& parent, quint32 subId)
{
    const auto position = WalkPosition(parent, subId);
    return position != parent.m_children.end() && SubIdOf(*position) == subId && (*position)->Data<CMibNode>()
               ? position->get()
               : nullptr;
}

void MergeThisNode(CMibNode definition, LTreeNode& node)
{
    CMibNode& object = *node.Data<CMibNode>();
    // Further on in the description, the mark tells that a definition has been merged before.
    const QString description = object.m_description.ToString();
    if (const qsizetype mark = description.indexOf(WalkValueMark); mark == 0)
        definition.m_description = definition.m_description.ToString() + "\r\n" + description;
    else if (mark > 0)
        definition.m_description = object.m_description;
    object = std::move(definition);
    object.m_oid = object.m_oid.section(u'.', -1);
    object.m_label = object.m_label.section(u'.', -1);
    node.m_name = object.Format();
}

/// Names the nodes of a chain that one storage holds, and gives the last of them.
LTreeNode* WalkMergePath(const CMibNode& chain, LTreeNode* node)
{
    for (const CMibNode& link : SplitChain(chain)) {
        node = FindChild(*node, link.m_subId);
        if (!node)
            break;
        CMibNode& object = *node->Data<CMibNode>();
        object.m_label = link.m_label;
        node->m_name = object.Format();
    }
    return node;
}

std::optional<CMibNode> ReadObject(const zuStream& storage)
{
    const zuStreamPtr record = storage.OpenStream(MibRecordStreamName);
    CMibNode object;
    return record && object.Load(*record) ? std::optional(std::move(object)) : std::nullopt;
}

} // namespace

LTreeNode& InsertWalkNode(LTreeNode& node, const QString& oid)
{
    LTreeNode* parent = &node;
    for (const QString& element : oid.split(u'.', Qt::SkipEmptyParts)) {
        const quint32 subId = element.toUInt();
        const auto position = WalkPosition(*parent, subId);
        if (position != parent->m_children.end() && SubIdOf(*position) == subId) {
            parent = position->get();
            continue;
        }
        if (parent->m_kind == ItemKind::MibObject)
            parent->m_kind = ItemKind::Folder;
        const auto placeholder = std::make_shared<CMibNode>(QString(), subId);
        auto child = std::make_unique<LTreeNode>(ItemKind::Folder, placeholder->Format(), placeholder);
        child->m_parent = parent;
        parent = parent->m_children.insert(position, std::move(child))->get();
    }
    parent->m_kind = ItemKind::MibObject;
    return *parent;
}

LTreeNode* FindWalkNode(LTreeNode& node, const QString& oid)
{
    LTreeNode* found = &node;
    for (const QString& subId : oid.split(u'.', Qt::SkipEmptyParts)) {
        found = FindChild(*found, subId.toUInt());
        if (!found)
            break;
    }
    return found;
}

void MergeMibObjects(const zuStream& storage, LTreeNode& node)
{
    for (const zuStreamPtr& element : storage.Children()) {
        const QString& name = element->Name();
        if (!element->IsFolder())
            continue;

        LTreeNode* merged = nullptr;
        if (name.contains(u'.')) {
            if (const auto chain = ReadObject(*element))
                merged = WalkMergePath(*chain, &node);
        } else if (SortsAsNumber(name) && !IsFurtherObjectName(name)) {
            // The first name of an OID is the one that a walk shows.
            merged = FindChild(node, name.toUInt());
            if (auto definition = merged ? ReadObject(*element) : std::nullopt)
                MergeThisNode(std::move(*definition), *merged);
        }
        if (merged && !merged->m_children.empty())
            MergeMibObjects(*element, *merged);
    }
}
