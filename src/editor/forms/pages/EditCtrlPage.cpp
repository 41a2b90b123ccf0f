#include "editor/forms/pages/EditCtrlPage.h"

#include "ui_EditCtrlPage.h"

CEditCtrlPage::CEditCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document)
    : ControlPage(control), m_ui(std::make_unique<Ui::EditCtrlPage>())
{
    m_ui->setupUi(this);
    BindCaption(m_ui->caption, "\r\n");
    BindOption(m_ui->multiline, EditOption::Multiline);
    BindOption(m_ui->readOnly, EditOption::ReadOnly);
    BindOption(m_ui->scrollBar, EditOption::ScrollBar);
    BindOption(m_ui->alignRight, EditOption::AlignRight);
    BindOption(m_ui->number, EditOption::Number);

    ListObjects(m_ui->object, document.MibNodes());
    const bool isExpression = m_ui->object->currentText().isEmpty() && !control.m_valueName.isEmpty();
    m_ui->expression->SetExpression(document, isExpression ? control.m_valueName : QString(), control.m_strings);
    (isExpression ? m_ui->expressionMode : m_ui->objectMode)->setChecked(true);
    connect(m_ui->expressionMode, &QRadioButton::toggled, this, &CEditCtrlPage::ShowMode);
    ShowMode();
}

CEditCtrlPage::~CEditCtrlPage() = default;

void CEditCtrlPage::ShowMode()
{
    const bool isExpression = m_ui->expressionMode->isChecked();
    m_ui->objectLabel->setVisible(!isExpression);
    m_ui->object->setVisible(!isExpression);
    m_ui->expression->setVisible(isExpression);
}

bool CEditCtrlPage::OnApply()
{
    if (m_ui->expressionMode->isChecked()) {
        m_control.m_valueName.clear(); // The object is given up, also when no expression was chosen.
        m_ui->expression->Store(m_control);
    } else {
        StoreObject(m_ui->object);
    }
    return true;
}
