#include "editor/forms/pages/ButtonCtrlPage.h"

#include "ui_ButtonCtrlPage.h"

namespace {

struct Action {
    const char* text;
    quint16 option;
    bool isOffered; ///< The others are listed only for a button that has them.
};

constexpr Action Actions[] = {
    {"SNMP Get", ButtonOption::SnmpGet, true},
    {"SNMP Set", ButtonOption::SnmpSet, true},
    {"Previous Screen", ButtonOption::PreviousScreen, false},
    {"Go To Screen", ButtonOption::GoToScreen, false},
};

} // namespace

CButtonCtrlPage::CButtonCtrlPage(CCtrlRectTracker& control, const CEditFormDoc& document)
    : ControlPage(control), m_ui(std::make_unique<Ui::ButtonCtrlPage>())
{
    m_ui->setupUi(this);
    BindCaption(m_ui->caption);
    BindOption(m_ui->multiline, ButtonOption::Multiline);
    m_ui->action->addItem("None", 0);
    for (const Action& action : Actions) {
        if (action.isOffered || control.Has(action.option))
            m_ui->action->addItem(action.text, action.option);
        if (control.Has(action.option))
            m_ui->action->setCurrentText(action.text);
    }

    CMibNodeList entries = document.MibNodes();
    std::erase_if(entries, [](const CMibNode& node) { return node.m_type != MibType::TableEntry; });
    ListObjects(m_ui->object, entries);
}

CButtonCtrlPage::~CButtonCtrlPage() = default;

bool CButtonCtrlPage::OnApply()
{
    for (const Action& action : Actions)
        m_control.SetOption(action.option, m_ui->action->currentData().toInt() == action.option);
    StoreObject(m_ui->object);
    return true;
}
