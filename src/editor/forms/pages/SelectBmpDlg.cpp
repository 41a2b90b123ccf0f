/*
 * Lists the BMP files of the bitmap folder with a preview, and returns the selected name when
 * asked.
 */
#include "editor/forms/pages/SelectBmpDlg.h"

#include "ui_SelectBmpDlg.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/Files.h>

CSelectBmpDlg::CSelectBmpDlg(const QString& fileName, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::SelectBmpDlg>()), m_givenName(fileName)
{
    m_ui->setupUi(this);
    m_ui->location->setText(ZuCWinApp::GetBitmapPath());
    m_ui->preview->Follow(*m_ui->files);
    for (const QString& name : Files::ListFiles(ZuCWinApp::GetBitmapPath(), "*.BMP")) {
        BitmapPreview::AddLine(*m_ui->files, name, name);
        // The line just added is the last one, hence count() - 1. Case is ignored, so "logo.bmp"
        // selects "LOGO.BMP", and FileName() then returns the listed spelling. Without a match the
        // given name survives.
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            m_ui->files->setCurrentRow(m_ui->files->count() - 1);
    }
    connect(m_ui->files, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

CSelectBmpDlg::~CSelectBmpDlg() = default;

QString CSelectBmpDlg::FileName() const
{
    const QList<QListWidgetItem*> selected = m_ui->files->selectedItems();
    return selected.isEmpty() ? m_givenName : selected.first()->text();
}
