// Importing model files, and making the user's own copies of them.

#include <zusnmp/PadView.h>

#include "core/Paths.h"
#include "core/Refusals.h"
#include "mib/dialogs/NewMirDlg.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/storage/zuStorage.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/Documents.h>
#include <zusnmp/MibTree.h>

#include <QFile>
#include <QFileInfo>

// Copies model files for the user's own use and brings in new ones. A copy is unlocked before it
// is listed, while an imported model is locked after it is listed. Importing checks that the
// source can be opened, settles the replacement of an existing file, drops its old item and only
// then copies. The kind of pane decides the wording, the file filter and the mode of the dialog.
void CPadView::OnSaveModelAs()
{
    const Item* model = Selection();
    CNewMirDlg dialog(this, ShowsDeviceTypes() ? CNewMirDlg::Mode::CopyDeviceType : CNewMirDlg::Mode::CopyCompiledMib);
    dialog.SetName(model->text(0));
    if (dialog.exec() == QDialog::Accepted)
        AddCopyOfModel(CMibTree::Data<CRootNode>(model)->m_path, dialog.Path(), nullptr);
}

bool CPadView::AddCopyOfModel(const QString& model, const QString& path, Item* folder)
{
    if (Files::Copy(model, path)) {
        // The copy carries the model's lock with it. It is cleared before ShowFile loads the file,
        // so the new root does not start out locked.
        if (SetLock(path, false) && ShowFile(folder, path))
            return true;
        QFile::remove(path); // Its name would stay taken by a file that the pane does not list.
    }
    ReportUnwritableFile(this, path);
    return false;
}

void CPadView::OnModelImport()
{
    // Imports go into the folder that holds the selected model, so the selection must have a
    // parent.
    Item* folder = Selection()->parent();
    const QString files = ShowsDeviceTypes() ? "Device Types" : "Compiled MIBs";
    // A single arg fills all three places marked %1.
    Prompts::Information(this,
                         QString("You can import Model %1 from your Tarvenor CD, \"\\SNMP\\Model %1\" directory,\n"
                                 "or from the location where you downloaded SNMP %1.")
                             .arg(files));
    // Both spellings of the extension are listed for file systems that distinguish case.
    const QString filter = files + (ShowsDeviceTypes() ? "(*.mir *.MIR)" : "(*.mic *.MIC)");
    for (const QString& source : Prompts::OpenFiles(this, "Import " + files, GetCompiledDir(), filter))
        ImportModel(source, folder);
}

void CPadView::ImportModel(const QString& source, Item* folder)
{
    const QString kind = ShowsDeviceTypes() ? "model device type" : "model compiled MIB";
    const QFileInfo name(source);
    // Either way of opening is enough. The file is refused only when both fail, before anything at
    // the destination is touched.
    if (!zuStorage::Open(source) && !OpenDoc(source)) {
        Prompts::Error(this, QString("The file %1 is not a %2.").arg(source, kind));
        return;
    }
    const QString directory = CombinePath(ZuCWinApp::GetDefSnmpPath(), CMibTree::GetDirectory(folder));
    const QString path = Files::Resolve(CombinePath(directory, name.fileName()));
    // The question shows the name without its last extension: "Core.v2.mic" appears as "Core.v2".
    if (Files::Exists(path) &&
        !Prompts::Confirm(
            this,
            QString("The %1 \"%2\" already exists. Do you want to replace it?").arg(kind, name.completeBaseName())))
        return;
    // The old item has to go, or ShowFile below would return it instead of loading the new
    // contents.
    if (!DiscardFileItem(path))
        return;

    const bool copied = Files::CreateFolderPath(directory) && Files::Copy(source, path, Files::Existing::Replace);
    // Called even when the copy failed: the old item is already gone, and a file still on disk
    // should be listed again.
    Item* root = ShowFile(folder, path);
    // ToggleLock reverses the current state, so a model that arrives locked must be left alone.
    if (!copied)
        ReportUnwritableFile(this, path);
    else if (root && !CMibTree::IsLocked(root))
        ToggleLock(root);
}
