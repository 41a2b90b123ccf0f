/*
 * Gives the lower layers callbacks that reach the editor and the dialogs, so that they can use
 * these without depending on them.
 */
#include <zusnmp/ConnectLayers.h>

#include "editor/mib/PadFiles.h"
#include "mib/tree/EditorLink.h"
#include "model/forms/FormNode.h"
#include "model/mibfiles/ConversionWait.h"
#include "ui/FlashScreenDlg.h"

#include <zusnmp/PadFrame.h>
#include <zusnmp/PadView.h>

#include <platform/system/Prompts.h>

#include <QApplication>
#include <QThread>

namespace {

// A dialog needs a QApplication and its thread. The cast is tested first, so qApp is not used when
// there is no such application.
bool CanShowDialog()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && QThread::currentThread() == qApp->thread();
}

} // namespace

void ConnectLayers()
{
    EditorLink::SetOpenEditorRequestsTree([]() -> CMibTree* {
        const CPadFrame* editor = CPadFrame::OpenEditor();
        return editor ? &editor->GetRequestsTree() : nullptr;
    });
    // Does nothing while no editor is open.
    EditorLink::SetShowCompiledMibInEditor([](const QString& path) {
        if (const CPadFrame* editor = CPadFrame::OpenEditor())
            editor->MibView().Files().ShowFile(nullptr, path);
    });
    CFormNode::SetDamageReport([](const QString& message) { Prompts::Error(nullptr, message); });
    // The conversion runs either way; only the wait window is left out where no dialog can be
    // shown.
    SetConversionWait([](const QString& path, const std::function<bool()>& convert) {
        return CanShowDialog() ? CFlashScreenDlg::Run(nullptr, CFlashScreenDlg::ConvertingText(path), convert)
                               : convert();
    });
}
