/*
 * Lists a row's values beside their swatches and prepares the same content as text for the
 * clipboard. Both are built in one pass, so the copy has the values as displayed, with one
 * decimal.
 */
#include "charts/window/ChartTipDlg.h"

#include "charts/window/ChartItemButton.h"
#include "charts/window/SnmpChartData.h"
#include "ui_ChartTipDlg.h"

#include <QClipboard>
#include <QLineEdit>

namespace {

constexpr std::size_t MaxItems = 8;

} // namespace

CChartTipDlg::CChartTipDlg(const SnmpChart& chart, int row, QWidget* parent) : QDialog(parent)
{
    Ui::ChartTipDlg ui;
    ui.setupUi(this);
    setWindowTitle(chart.Title());
    ui.header->setText("Time: " + chart.FormatTimeLabel(row));
    QString text = chart.Title() + "\r\n" + ui.header->text() + "\r\n\r\n";

    std::vector<int> indexes = chart.ValueTipItems();
    // Can only shorten the list, as the size is the smaller of the two.
    indexes.resize(std::min(indexes.size(), MaxItems));
    for (const int index : indexes) {
        const SnmpChart::Item& item = chart.Items()[index];
        auto* value = new QLineEdit(QString::number(chart.Value(row, index), 'f', 1));
        value->setReadOnly(true);
        value->setAlignment(Qt::AlignRight);
        ui.values->addRow(new CChartItemButton(item.label, item.fill), value);
        text += item.label + '=' + value->text() + "\r\n";
    }
    // The text is captured by value because the button is clicked after the constructor has
    // returned.
    connect(ui.copy, &QPushButton::clicked, this, [text] { QGuiApplication::clipboard()->setText(text); });
}
