#include <zusnmp/MoreWindowsDlg.h>

#include "ui/PngImageList.h"
#include "ui_MoreWindowsDlg.h"

#include <QPushButton>

#include <optional>

namespace {

constexpr int WindowStrip = 7172;
enum Image { EventLogImage = 0, MibEditorImage = 2, ToolImage = 3, DeviceImage = 4 };

std::optional<Image> ImageOf(quint16 id)
{
    const auto isFrom = [id](int first) { return id >= first && id < first + CMoreWindowsDlg::IdsPerKind; };
    if (id == CMoreWindowsDlg::MibEditor)
        return MibEditorImage;
    if (id == CMoreWindowsDlg::EventLog)
        return EventLogImage;
    if (isFrom(CMoreWindowsDlg::FirstTool))
        return ToolImage;
    if (isFrom(CMoreWindowsDlg::FirstDevice))
        return DeviceImage;
    return std::nullopt;
}

} // namespace

CMoreWindowsDlg::CMoreWindowsDlg(const std::map<quint16, QWidget*>& windows, QWidget* parent) : QDialog(parent)
{
    Ui::MoreWindowsDlg ui;
    ui.setupUi(this);
    m_list = ui.windows;
    ui.buttons->button(QDialogButtonBox::Ok)->setText("&Activate");

    const QList<QIcon> images = LoadPngImageList(WindowStrip);
    for (const auto& [id, window] : windows) {
        if (const std::optional<Image> image = ImageOf(id)) {
            (new QTreeWidgetItem(m_list, {window->windowTitle().remove("[*]")}))->setIcon(0, images.value(*image));
            m_windows << window;
        }
    }
    m_list->setCurrentItem(m_list->topLevelItem(0));

    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(ui.buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui.buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QWidget* CMoreWindowsDlg::Chosen() const
{
    return m_windows.value(m_list->currentIndex().row());
}

void CMoreWindowsDlg::accept()
{
    if (!m_windows.isEmpty())
        QDialog::accept();
}
