/*
 * Turns walk results into the header and path of a saved list, a compiled MIB file or a printout.
 * It only refers to the window, list and tree it was given, so they must outlive it.
 */
#include "tools/walk/WalkFiles.h"

#include "mib/dialogs/NewMirDlg.h"
#include "mib/tree/EditorLink.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "model/requests/ReplyTexts.h"
#include "ui/FlashScreenDlg.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Printing.h>
#include <zusnmp/MibTree.h>

#include <QFileInfo>
#include <QTreeWidget>

QString WalkFiles::ListHeader(const WalkTarget& target, int rowCount)
{
    // All three texts go in with one arg() call, so a "%2" inside the device text is left as it
    // is.
    return QString("Walk results for %1, initial OID=%2, total of %3 walked MIB objects:\n")
        .arg(target.deviceText, CSnmp::OidToString(target.initialOid), QString::number(rowCount));
}

QString WalkFiles::AskListPath()
{
    QString path = Prompts::SaveFile(&m_window, "Save Walk List", "*.txt", "Text Files (*.txt);;All Files (*)");
    // Adding a suffix names another file than the chosen one, so replacing that file is confirmed
    // here: "lab" becomes "lab.txt", while "lab.1" already has a suffix and is returned unchanged.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    path += ".txt";
    const bool keep =
        Files::Exists(path) && !Prompts::Confirm(&m_window, path + " already exists.\nDo you want to replace it?");
    return keep ? QString() : path;
}

void WalkFiles::SaveTreeAsCompiledMib()
{
    CNewMirDlg dialog(&m_window, CNewMirDlg::Mode::SaveCompiledMib);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.Path();
    // The widgets are read here, so the writing job needs only these nodes and the path.
    const std::unique_ptr<LTreeNode> nodes = CMibTree::ToTreeNodes(m_tree.topLevelItem(0));
    if (!CFlashScreenDlg::Run(&m_window, CFlashScreenDlg::SavingText, [&] { return WriteCompiledMib(*nodes, path); }))
        return Prompts::Error(&m_window, Files::WithWriteError("Failed to open the file for writing:\n" + path, path));

    EditorLink::ShowCompiledMibInEditor(path);
}

void WalkFiles::Print(const WalkTarget& target, bool listMode)
{
    const QString title = QString("%1 [%2]").arg(target.deviceText, LogTimeText());
    if (listMode)
        CListCtrlPrint(&m_window, m_list).DoPrint(title);
    else
        PrintWindow(&m_tree, title);
}
