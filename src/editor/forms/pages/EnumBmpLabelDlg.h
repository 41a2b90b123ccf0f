/*
 * Dialog that is filled from a BitmapLabel and, once accepted, builds the edited one from its
 * widgets through Label().
 */
#pragma once

#include "devicewindow/forms/ControlLooks.h"

#include <QDialog>

#include <memory>

namespace Ui {
class EnumBmpLabelDlg;
}

class CEnumBmpLabelDlg : public QDialog {
public:
    CEnumBmpLabelDlg(const BitmapLabel& label, QWidget* parent);
    ~CEnumBmpLabelDlg() override;

    BitmapLabel Label() const;

private:
    std::unique_ptr<Ui::EnumBmpLabelDlg> m_ui;
};
