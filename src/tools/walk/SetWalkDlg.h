#pragma once

#include "tools/walk/WalkTree.h"

#include <QDialog>

class QPushButton;

namespace Ui {
class SetWalkDlg;
}

/// Sets one walked object on the device, through the shared engine.
class CSetWalkDlg : public QDialog {
public:
    /// Told of each value that the device has confirmed.
    using Listener = std::function<void(const SnmpVarBind& binding)>;

    CSetWalkDlg(QWidget* parent, WalkTarget target, const WalkRow& row, Listener listener);
    ~CSetWalkDlg() override;

protected:
    void customEvent(QEvent* event) override;

private:
    void SendSetRequest();
    void ProcessSetReply(const SNMP_PACKET& reply);
    void OnSetTimeout(const SnmpFailure& failure);
    void SetState(const QString& status, bool waiting = false);

    std::unique_ptr<Ui::SetWalkDlg> m_ui;
    QPushButton* m_setButton;
    const WalkTarget m_target;
    const AsnType m_type;
    const Listener m_listener;
    AsnObjectIdentifier m_sentOid;
};
