#include "editor/forms/pages/ControlPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

ControlPage::ControlPage(CCtrlRectTracker& control) : m_control(control)
{
    constexpr int SmallestWidth = 400;
    setMinimumWidth(SmallestWidth);
    SetHelpTopic(FormsHelpTopic);
}

void ControlPage::BindOption(QAbstractButton* button, quint16 option)
{
    button->setChecked(m_control.Has(option));
    connect(button, &QAbstractButton::toggled, this, [this, option](bool on) { m_control.SetOption(option, on); });
}

void ControlPage::BindCaption(QLineEdit* edit, const QString& lineBreak)
{
    static const QString Escape = "\\n";
    edit->setText(QString(m_control.m_caption).replace(lineBreak, Escape));
    connect(edit, &QLineEdit::textChanged, this,
            [this, lineBreak](QString text) { m_control.m_caption = text.replace(Escape, lineBreak); });
}

void ControlPage::ListObjects(QComboBox* combo, const CMibNodeList& objects) const
{
    combo->addItem({});
    for (const CMibNode& object : objects)
        combo->addItem(object.GetFullLabel());
    if (!m_control.m_isExpression)
        combo->setCurrentText(m_control.m_valueName);
}

void ControlPage::StoreObject(const QComboBox* combo)
{
    m_control.m_valueName = combo->currentText();
    m_control.m_isExpression = false;
}
