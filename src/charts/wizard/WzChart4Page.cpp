/*
 * Turns the state of the label form into an ItemLabelRule and a description, read afresh from the
 * widgets at each call.
 */
#include "charts/wizard/WzChart4Page.h"

#include "ui_WzChart4Page.h"

CWzChart4Page::CWzChart4Page() : m_ui(std::make_unique<Ui::WzChart4Page>())
{
    m_ui->setupUi(this);
    connect(m_ui->appendNumber, &QRadioButton::toggled, m_ui->firstNumber, &QWidget::setEnabled);
}

CWzChart4Page::~CWzChart4Page() = default;

ItemLabelRule CWzChart4Page::LabelRule() const
{
    // The first number is filled in whatever the suffix; with neither button checked the suffix
    // keeps its default.
    ItemLabelRule rule{.prefix = m_ui->prefix->text(), .firstNumber = m_ui->firstNumber->value()};
    if (m_ui->appendDescription->isChecked())
        rule.suffix = ItemLabelRule::Suffix::Description;
    else if (m_ui->appendNumber->isChecked())
        rule.suffix = ItemLabelRule::Suffix::Number;
    return rule;
}

QString CWzChart4Page::Description() const
{
    return m_ui->description->text();
}
