#pragma once

#include <functional>

class CMibTree;

// How the layers below the MIB editor reach it. The layer above them all sets each hook once at start-up; a hook
// that is not set means that no editor is open.

namespace EditorLink {

using RequestsTreeHook = std::function<CMibTree*()>;

/// Sets how the request tree of the open editor is found.
void SetOpenEditorRequestsTree(RequestsTreeHook hook);

/// The request tree of the open editor, or null when none is open.
CMibTree* OpenEditorRequestsTree();

} // namespace EditorLink
