#include "editor/forms/pages/DrawingCtrlPage.h"

#include "devicewindow/forms/ControlLooks.h"
#include "ui_DrawingCtrlPage.h"

CDrawingCtrlPage::CDrawingCtrlPage(CCtrlRectTracker& control)
    : ControlPage(control), m_ui(std::make_unique<Ui::DrawingCtrlPage>())
{
    m_ui->setupUi(this);
    BindOption(m_ui->transparent, DrawingOption::TransparentFill);
    for (QRadioButton* shape :
         {m_ui->rectangle, m_ui->roundedRectangle, m_ui->raisedPanel, m_ui->recessedPanel, m_ui->oval, m_ui->diamond})
        m_shapes.addButton(shape, static_cast<int>(m_shapes.buttons().size()));

    const DrawingLook look = DrawingLook::FromStrings(control.m_strings);
    m_shapes.buttons().value(static_cast<int>(look.shape), m_ui->rectangle)->setChecked(true);
    m_ui->cornerWidth->setValue(look.cornerWidth);
    m_ui->borderWidth->setValue(look.borderWidth);
    m_ui->fillColor->SetColor(look.fill);
    m_ui->borderColor->SetColor(look.border);

    connect(m_ui->roundedRectangle, &QRadioButton::toggled, this, &CDrawingCtrlPage::EnableFields);
    connect(m_ui->transparent, &QCheckBox::toggled, this, &CDrawingCtrlPage::EnableFields);
    EnableFields();
}

CDrawingCtrlPage::~CDrawingCtrlPage() = default;

void CDrawingCtrlPage::EnableFields()
{
    m_ui->cornerWidthLabel->setEnabled(m_ui->roundedRectangle->isChecked());
    m_ui->cornerWidth->setEnabled(m_ui->roundedRectangle->isChecked());
    m_ui->fillColorLabel->setEnabled(!m_ui->transparent->isChecked());
    m_ui->fillColor->setEnabled(!m_ui->transparent->isChecked());
}

bool CDrawingCtrlPage::OnApply()
{
    const DrawingLook look{m_ui->fillColor->Color(), m_ui->borderColor->Color(),
                           static_cast<DrawingLook::Shape>(m_shapes.checkedId()), m_ui->borderWidth->value(),
                           m_ui->cornerWidth->value()};
    m_control.m_strings = look.ToStrings();
    return true;
}
