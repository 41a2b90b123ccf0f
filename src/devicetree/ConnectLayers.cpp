#include <zusnmp/ConnectLayers.h>

#include "mib/tree/EditorLink.h"

#include <zusnmp/PadFrame.h>

void ConnectLayers()
{
    EditorLink::SetOpenEditorRequestsTree([]() -> CMibTree* {
        const CPadFrame* editor = CPadFrame::OpenEditor();
        return editor ? &editor->GetRequestsTree() : nullptr;
    });
}
