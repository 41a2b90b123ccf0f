#pragma once

#include <platform/mibmodel/LTreeNode.h>
#include <zusnmp/TrapMap.h>

#include <atomic>
#include <shared_mutex>

/// The state behind pre-loading and the look-ups in what it has loaded.
struct PreloadedMibs {
    static PreloadedMibs& Get();

    /// A lock under which to read the tree and the traps. While a load runs or waits to, it is not granted: the
    /// caller, usually the interface thread, asks again later rather than wait.
    std::shared_lock<std::shared_mutex> TryToRead();

    std::atomic<int> loads = 0; ///< Those that run or wait for their turn.
    std::atomic<bool> stop = false;

    std::shared_mutex mutex; ///< Guards what follows. A load holds it from start to end.
    LTreeNode root;
    TrapMap PrecompiledTrapMap;
};
