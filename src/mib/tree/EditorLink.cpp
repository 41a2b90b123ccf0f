/*
 * Holds the two hooks in function-local statics, so each is built empty on first use, whether its
 * setter or its caller comes first, and an unset hook is tested before it is called.
 */
#include "mib/tree/EditorLink.h"

#include <utility>

namespace {

EditorLink::RequestsTreeHook& RequestsTree()
{
    static EditorLink::RequestsTreeHook hook;
    return hook;
}

EditorLink::ShowFileHook& ShowCompiledMib()
{
    static EditorLink::ShowFileHook hook;
    return hook;
}

} // namespace

void EditorLink::SetOpenEditorRequestsTree(RequestsTreeHook hook)
{
    RequestsTree() = std::move(hook);
}

CMibTree* EditorLink::OpenEditorRequestsTree()
{
    const RequestsTreeHook& hook = RequestsTree();
    return hook ? hook() : nullptr;
}

void EditorLink::SetShowCompiledMibInEditor(ShowFileHook hook)
{
    ShowCompiledMib() = std::move(hook);
}

void EditorLink::ShowCompiledMibInEditor(const QString& path)
{
    if (const ShowFileHook& hook = ShowCompiledMib())
        hook(path);
}
