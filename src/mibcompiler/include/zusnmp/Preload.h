#pragma once

#include <platform/system/UserEvent.h>
#include <zusnmp/Export.h>
#include <zusnmp/TrapMap.h>

#include <QStringList>

#include <thread>

class LTreeNode;

// The compiled MIBs that stay loaded, so that OIDs and traps can be named: see GetOidData() and GetPrecompiledTrap().

/// The stored list of their names, without folder and extension.
ZUSNMP_EXPORT QStringList RegGetPreloadMics();
ZUSNMP_EXPORT bool RegSavePreloadMics(const QStringList& names);

/// The names from which to choose: those of the files in the folder of the compiled MIBs.
ZUSNMP_EXPORT QStringList GetCompiledMibNames();

/// Sent to the console's main window, which lets the user choose and has loaded the choice when the event returns.
using ConfigureMibsEvent = UserEvent<113>;

/// Starts to load them in the background. For the console's start.
ZUSNMP_EXPORT void InitPreloadMic();

/// Loads them anew under the please-wait dialog. For when the list has changed.
ZUSNMP_EXPORT void DoPreloadMic();

/// Ends a load that still runs, waits for it and frees all. For the console's end.
ZUSNMP_EXPORT void ShutdownPreloadMic();

ZUSNMP_EXPORT bool IsPreLoadingMicFiles();

/// These load them into a tree of the caller's, in the background or under the please-wait dialog. Loads take turns.
[[nodiscard]] ZUSNMP_EXPORT std::jthread PreLoadMicFilesB(LTreeNode& root);
ZUSNMP_EXPORT void PreLoadMicFilesF(LTreeNode& root);

/// Replaces what is below `top` by the merged trees of the named compiled MIBs of a folder; of two definitions in one
/// place, the first stays. A file that cannot be read is passed over. `traps` may be null.
ZUSNMP_EXPORT void PreLoadMicFiles(LTreeNode& top, const QString& folder, const QStringList& names, TrapMap* traps);

/// Frees a node's data and all below it.
ZUSNMP_EXPORT void DestroyMicNodes(LTreeNode& node);
