#pragma once

#include <platform/mibmodel/LTreeNode.h>

#include <QStringView>

class zuStream;

// The tree of a walk's results as plain nodes, which any one thread may work on. Each node below the root has a
// CMibNode, and its name is the text that its item shows.

/// In the description of a walked object, the value follows this.
inline constexpr QStringView WalkValueMark = u"Walk value=";

/// The node of an OID below `node`, which becomes a leaf. Missing nodes are added with placeholder objects;
/// siblings are, and stay, in the order of their sub-identifiers.
LTreeNode& InsertWalkNode(LTreeNode& node, const QString& oid);

/// The node of an OID below `node`; null when there is none.
LTreeNode* FindWalkNode(LTreeNode& node, const QString& oid);

/// Gives the nodes below `node` the definitions that a storage of a compiled MIB has for their sub-identifiers.
void MergeMibObjects(const zuStream& storage, LTreeNode& node);
