/*
 * Reworks the standard buttons of a property sheet: OK is hidden and Cancel reads "Close".
 */
#include "editor/mib/CloseSheet.h"

#include <QDialogButtonBox>
#include <QPushButton>

CCloseSheet::CCloseSheet(const QString& title, QWidget* parent) : PropertySheet(title, parent)
{
    const auto* buttons = findChild<QDialogButtonBox*>();
    buttons->button(QDialogButtonBox::Ok)->hide();
    buttons->button(QDialogButtonBox::Cancel)->setText("Close");
}
