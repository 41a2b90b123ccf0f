#include "devicewindow/forms/EnumBmp2Page.h"

#include "model/forms/CtrlRectTracker.h"
#include "ui_EnumBmp2Page.h"
#include <zusnmp/HelpTopics.h>

CEnumBmp2Page::CEnumBmp2Page(const CCtrlRectTracker& control) : m_ui(std::make_unique<Ui::EnumBmp2Page>())
{
    m_ui->setupUi(this);
    SetHelpTopic(FormsHelpTopic);
    m_ui->expression->setText(control.m_valueName);
    m_ui->currentValue->setText(control.m_valueText.isEmpty()
                                    ? control.m_caption
                                    : QString("%1 (%2)").arg(control.m_valueText, control.m_caption));
    m_ui->preview->Follow(*m_ui->values);
    BitmapPreview::ListRanges(*m_ui->values, control.m_ranges.WithoutFirst());
}

CEnumBmp2Page::~CEnumBmp2Page() = default;
