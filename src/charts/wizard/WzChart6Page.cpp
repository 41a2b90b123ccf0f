/*
 * Reuses the alarm form of a single chart item for the wizard, hiding the parts that name one
 * item.
 */
#include "charts/wizard/WzChart6Page.h"

#include "ui_ChItem5Page.h"

namespace {

void EnableWith(const QCheckBox& check, QWidget& widget)
{
    // toggled() comes only with a change, so the state at the start has to be set by hand.
    widget.setEnabled(check.isChecked());
    QObject::connect(&check, &QCheckBox::toggled, &widget, &QWidget::setEnabled);
}

} // namespace

CWzChart6Page::CWzChart6Page(CChItPr& sharedItem) : CChItem5Page(sharedItem)
{
    setTitle("Chart Wizard - Chart Item Alarms");
    const Ui::ChItem5Page& form = Form();
    form.fields->setRowVisible(form.chartItem, false);
    form.instructions->hide();
    EnableWith(*form.rising, *form.risingResponse);
    EnableWith(*form.falling, *form.fallingResponse);
}
