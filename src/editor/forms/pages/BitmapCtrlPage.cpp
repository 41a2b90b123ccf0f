#include "editor/forms/pages/BitmapCtrlPage.h"

#include "editor/forms/pages/SelectBmpDlg.h"
#include "ui_BitmapCtrlPage.h"

CBitmapCtrlPage::CBitmapCtrlPage(CCtrlRectTracker& control)
    : ControlPage(control), m_ui(std::make_unique<Ui::BitmapCtrlPage>())
{
    m_ui->setupUi(this);
    BindOption(m_ui->stretch, BitmapOption::Stretch);
    BindOption(m_ui->clip, BitmapOption::Clip);
    BindOption(m_ui->transparent, BitmapOption::Transparent);
    m_ui->path->setText(control.m_caption);
    connect(m_ui->browse, &QToolButton::clicked, this, [this] {
        CSelectBmpDlg dialog(m_ui->path->text(), this);
        if (dialog.exec() == QDialog::Accepted)
            m_ui->path->setText(dialog.FileName());
    });
}

CBitmapCtrlPage::~CBitmapCtrlPage() = default;

bool CBitmapCtrlPage::OnApply()
{
    // A running form would prefer a file that an old record names in the strings.
    if (m_ui->path->text() != m_control.m_caption)
        m_control.m_strings.clear();
    m_control.m_caption = m_ui->path->text();
    return true;
}
