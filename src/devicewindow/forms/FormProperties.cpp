#include "devicewindow/forms/FormProperties.h"

#include "devicewindow/forms/FormPropDlg.h"
#include "model/forms/FormNode.h"

#include <zusnmp/MibTree.h>

bool DoFormPropertiesDialog(CFormNode& form, QWidget* parent, bool locked, bool titleEditable)
{
    CFormPropDlg dialog(form.m_title, form.m_polling, parent);
    dialog.SetAccess(locked, titleEditable);
    if (dialog.exec() != QDialog::Accepted || (dialog.Title() == form.m_title && dialog.Polling() == form.m_polling))
        return false;
    form.m_title = dialog.Title();
    form.m_polling = dialog.Polling();
    return true;
}

bool EditFormProperties(CFormNode& form, CMibTree* tree, QTreeWidgetItem* item, bool titleEditable)
{
    if (!tree || !item)
        return DoFormPropertiesDialog(form, nullptr, false, false);
    // Renaming the item does not reach the stored title.
    form.m_title = item->text(0);
    if (!DoFormPropertiesDialog(form, tree, CMibTree::IsLocked(item), titleEditable))
        return false;
    item->setText(0, form.m_title);
    return true;
}
