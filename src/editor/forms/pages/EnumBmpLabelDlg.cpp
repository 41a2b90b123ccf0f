/*
 * Lets the user edit a BitmapLabel, where a label without a colour is represented by the "reverse"
 * button.
 */
#include "editor/forms/pages/EnumBmpLabelDlg.h"

#include "ui_EnumBmpLabelDlg.h"

CEnumBmpLabelDlg::CEnumBmpLabelDlg(const BitmapLabel& label, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::EnumBmpLabelDlg>())
{
    m_ui->setupUi(this);
    // Connected before the button is checked, so that opening with "reverse" also disables the
    // colour field.
    connect(m_ui->reverse, &QRadioButton::toggled, m_ui->color, &QWidget::setDisabled);
    (label.color ? m_ui->selected : m_ui->reverse)->setChecked(true);
    // Black only fills the disabled field; Label() returns no colour while "reverse" is checked.
    m_ui->color->SetColor(label.color.value_or(Qt::black));
    m_ui->offsetX->setValue(label.offset.x());
    m_ui->offsetY->setValue(label.offset.y());
    m_ui->suffix->setText(label.suffix);
}

CEnumBmpLabelDlg::~CEnumBmpLabelDlg() = default;

BitmapLabel CEnumBmpLabelDlg::Label() const
{
    return {m_ui->reverse->isChecked() ? std::nullopt : std::optional(m_ui->color->Color()),
            {m_ui->offsetX->value(), m_ui->offsetY->value()},
            m_ui->suffix->text()};
}
