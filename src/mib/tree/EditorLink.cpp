#include "mib/tree/EditorLink.h"

#include <utility>

namespace {

EditorLink::RequestsTreeHook& RequestsTree()
{
    static EditorLink::RequestsTreeHook hook;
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
