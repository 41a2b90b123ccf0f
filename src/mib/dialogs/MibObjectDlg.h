#pragma once

#include <zusnmp/NodeDialogs.h>

#include <QDialog>

#include <memory>

namespace Ui {
class MibObjectDlg;
}

/// Shows a MIB object, and edits what belongs to its use in a request. It is accepted only when it changed the object.
class CMibObjectDlg : public QDialog {
public:
    CMibObjectDlg(QWidget* parent, CMibNode& node, MibNodeDialogOptions options);
    ~CMibObjectDlg() override;

    /// Has the user name an object that has no label. False when he declines.
    static bool DefineName(QWidget* parent, CMibNode& node);

    void accept() override;
    void done(int result) override;

private:
    void ShowDefinition();
    void ShowRequestSettings();
    void ShowRowId(const QString& rowId);
    void AcceptName();
    void AcceptRequestSettings();

    std::unique_ptr<Ui::MibObjectDlg> m_ui;
    CMibNode& m_node;
    MibNodeDialogOptions m_options;
    bool m_definesName = false;
};
