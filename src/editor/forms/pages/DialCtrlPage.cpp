#include "editor/forms/pages/DialCtrlPage.h"

#include "ui_DialCtrlPage.h"

CDialCtrlPage::CDialCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document)
    : ControlPage(control), m_ui(std::make_unique<Ui::DialCtrlPage>())
{
    m_ui->setupUi(this);
    BindOption(m_ui->graph, DialOption::Graph);
    m_ui->expression->SetExpression(document, control);
}

CDialCtrlPage::~CDialCtrlPage() = default;

bool CDialCtrlPage::OnApply()
{
    m_ui->expression->Store(m_control);
    const QSize smallest = m_control.SmallestDialSize();
    const int height = m_control.Has(DialOption::Graph) ? m_control.m_rect.height() : 0;
    m_control.m_rect.setSize(smallest.expandedTo({0, height}));
    return true;
}
