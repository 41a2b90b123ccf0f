#include "devicewindow/requests/RequestNodeDlg.h"

#include "devicewindow/requests/RequestContent.h"
#include "mib/tree/MibTreeItem.h"
#include "ui/PngImageList.h"
#include "ui_RequestNodeDlg.h"

#include <platform/mibmodel/LTreeNode.h>

#include <QPushButton>

CRequestNodeDlg::CRequestNodeDlg(const LTreeNode& request, const QString& type, bool editEnabled, QWidget* parent)
    : QDialog(parent)
{
    Ui::RequestNodeDlg ui;
    ui.setupUi(this);
    ui.name->setText(request.m_name);
    ui.type->setText(type);

    const QIcon icon = LoadPngImageList(MibTreeImageList).value(int(ItemKind::MibObject));
    for (const CMibNode& object : GetRequestObjects(request))
        (new QTreeWidgetItem(ui.objects, {object.Format()}))->setIcon(0, icon);

    ui.buttons->addButton("&Edit", QDialogButtonBox::AcceptRole)->setEnabled(editEnabled);
    connect(ui.buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
