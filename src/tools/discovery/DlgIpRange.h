#pragma once

#include "tools/discovery/IpRange.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class DlgIpRange;
}

class CDlgIpRange : public QDialog {
public:
    /// Without a range the fields start empty.
    explicit CDlgIpRange(QWidget* parent, std::optional<CIpRange> range = {});
    ~CDlgIpRange() override;

    /// After OK.
    CIpRange Range() const { return m_range; }

    void accept() override;

private:
    /// Nothing, after a message, when the field holds no address.
    std::optional<quint32> ReadAddress(QLineEdit& field);
    void Refuse(QLineEdit& field, const QString& message);

    std::unique_ptr<Ui::DlgIpRange> m_ui;
    CIpRange m_range;
};
