/*
 * Fills the legend with one button per shown item, and rebuilds it only when an entry differs in
 * item, label or fill.
 */
#include <zusnmp/ButtonStripeLgnd.h>

#include "charts/window/BSButtonLgnd.h"
#include "charts/window/SnmpChartData.h"

#include <algorithm>

CButtonStripeLgnd::CButtonStripeLgnd(QWidget* parent) : CButtonStripe(parent)
{
    setObjectName("legend");
}

void CButtonStripeLgnd::InitializeLegend(const SnmpChart& chart)
{
    const std::vector<SnmpChart::Item>& items = chart.Items();
    std::vector<int> shown = chart.ShownItems();
    // The first item without a label ends the legend: of "a", "" and "c", only "a" gets an entry.
    shown.erase(std::ranges::find_if(shown, [&items](int item) { return items[item].label.isEmpty(); }), shown.end());

    // Most polls change nothing, and must not take a button from under the mouse.
    const auto stands = [&items](const QAbstractButton* entry, int item) {
        // The cast relies on the stripe holding only buttons of the class added below.
        const auto* button = static_cast<const CBSButtonLgnd*>(entry);
        return button->Item() == item && button->Label() == items[item].label && button->Fill() == items[item].fill;
    };
    if (std::ranges::equal(Buttons(), shown, stands))
        return;

    RemoveAll();
    for (const int item : shown)
        AddButton(new CBSButtonLgnd(item, items[item].label, items[item].fill), item);
}
