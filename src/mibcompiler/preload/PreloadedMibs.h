#pragma once

#include <platform/mibmodel/LTreeNode.h>
#include <platform/mibmodel/MibNode.h>
#include <zusnmp/TrapMap.h>

#include <atomic>
#include <shared_mutex>

/// The state behind pre-loading and the look-ups in what it has loaded.
struct PreloadedMibs {
    static PreloadedMibs& Get();

    /// A lock under which to read the tree and the traps. While a load runs or waits to, it is not granted: the
    /// caller, usually the interface thread, asks again later rather than wait.
    std::shared_lock<std::shared_mutex> TryToRead();

    /// The child of a node of the tree that has that sub-identifier. Every node of the kind Folder there has an
    /// object, and the look-ups are too many to ask each for its class.
    static const LTreeNode* FindChild(const LTreeNode& parent, quint32 subId);
    static const CMibNode& ObjectOf(const LTreeNode& node) { return static_cast<const CMibNode&>(*node.m_data); }

    std::atomic<int> loads = 0; ///< Those that run or wait for their turn.
    std::atomic<bool> stop = false;

    std::shared_mutex mutex; ///< Guards what follows. A load holds it from start to end.
    LTreeNode root;
    TrapMap PrecompiledTrapMap;
};
