#pragma once

#include <zusnmp/Export.h>

#include <platform/mibmodel/TrapNode.h>

#include <QHashFunctions>

#include <memory>
#include <unordered_map>

/// Trap definitions by CTrapNode::Key(). Of two with one key, the first stays.
using TrapMap = std::unordered_map<QString, CTrapNode>;

/// Adds every trap record in and below a folder of a device type or a compiled MIB. True when the folder itself held
/// one.
ZUSNMP_EXPORT bool LoadTraps(TrapMap& traps, const zuStream& folder);

/// A copy of the definition that the pre-loaded MIBs have under that key. Null when they have none, or are being
/// loaded.
ZUSNMP_EXPORT std::unique_ptr<CTrapNode> GetPrecompiledTrap(const QString& key);
