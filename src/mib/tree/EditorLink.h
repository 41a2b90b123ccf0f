#pragma once

#include <functional>

class QString;

class CMibTree;

// How the layers below the MIB editor reach it. The layer above them all sets each hook once at start-up; a hook
// that is not set means that no editor is open.

namespace EditorLink {

using RequestsTreeHook = std::function<CMibTree*()>;

/// Sets how the request tree of the open editor is found.
void SetOpenEditorRequestsTree(RequestsTreeHook hook);

/// The request tree of the open editor, or null when none is open.
CMibTree* OpenEditorRequestsTree();

using ShowFileHook = std::function<void(const QString& path)>;

/// Sets how a compiled MIB that was just written is shown in the open editor.
void SetShowCompiledMibInEditor(ShowFileHook hook);

/// Shows the compiled MIB at the path in the open editor; does nothing when none is open.
void ShowCompiledMibInEditor(const QString& path);

} // namespace EditorLink
