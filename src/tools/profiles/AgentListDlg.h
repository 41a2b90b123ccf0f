#pragma once

#include <QDialog>

#include <memory>

class CAgentNode;

namespace Ui {
class AgentListDlg;
}

/// Lets the user choose one of the console's SNMP devices.
class CAgentListDlg : public QDialog {
public:
    /// Null when the user cancels.
    static const CAgentNode* Choose(QWidget* parent);

private:
    explicit CAgentListDlg(QWidget* parent);
    ~CAgentListDlg() override;

    std::unique_ptr<Ui::AgentListDlg> m_ui;
};
