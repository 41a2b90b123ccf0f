#include "tools/profiles/AgentListDlg.h"

#include "ui_AgentListDlg.h"

#include <zusnmp/AgentItems.h>

#include <QPushButton>

const CAgentNode* CAgentListDlg::Choose(QWidget* parent)
{
    CAgentListDlg dialog(parent);
    return dialog.exec() == Accepted ? GetAgentOfItem(dialog.m_ui->list->SelectedRow()) : nullptr;
}

CAgentListDlg::CAgentListDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::AgentListDlg>())
{
    m_ui->setupUi(this);
    ReportList& list = *m_ui->list;
    list.SetColumns({{"Name", 160}, {"IP Address", 120}, {"Device type", 140}, {"Comment", 150}});
    AddAgentsToList(list);

    QPushButton* ok = m_ui->buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(&list, &QTreeWidget::itemSelectionChanged, ok, [&list, ok] { ok->setEnabled(list.SelectedRow()); });
    connect(&list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    list.setCurrentItem(list.topLevelItem(0));
}

CAgentListDlg::~CAgentListDlg() = default;
