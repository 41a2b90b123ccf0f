#pragma once

#include <platform/mibmodel/LTreeNode.h>
#include <platform/mibmodel/RootNode.h>
#include <zusnmp/Export.h>

/// The root of a device type, for the console. Its subtypes go with it.
class ZUSNMP_EXPORT CRootNodeEx : public CRootNode {
public:
    using CRootNode::CRootNode;
};

/// Adds a device type to `root` as a child of the kind DeviceType. `text` is the file's path, which may be followed by
/// the subtypes whose folders alone are wanted: "/…/Router.MIR/A/B". Without `loadAll`, only traps and expressions
/// get their content; CRqLoader gives the others theirs. False when the file does not open.
ZUSNMP_EXPORT bool LoadRequests(LTreeNode& root, const QString& text, bool loadAll);

/// Loads one stream of a request's storage: its record becomes the node's data, an object or a trap its last child.
/// False when the stream is damaged; the node then has what could be read.
ZUSNMP_EXPORT bool LoadRequest(LTreeNode& node, zuStream& stream);

/// Loads a request that has neither data nor children. False when it is not in its file.
ZUSNMP_EXPORT bool LoadRequest(LTreeNode& node);

/// Drops the node's data and children.
ZUSNMP_EXPORT void DestroyRequestsEx(LTreeNode& node);
