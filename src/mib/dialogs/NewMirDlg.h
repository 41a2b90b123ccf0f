#pragma once

#include <QDialog>

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class NewMirDlg;
}

/// Asks for the name of a device type or compiled MIB among those at the top of the user's folder of their kind, which
/// is what the MIB editor lists: of a new file, or of an existing one.
class CNewMirDlg : public QDialog {
public:
    enum class Mode {
        NewDeviceType,
        CopyDeviceType,
        ChooseDeviceType,
        SaveCompiledMib,
        CopyCompiledMib,
        IdentifyWalkedNodes, ///< Chooses an existing compiled MIB.
    };

    CNewMirDlg(QWidget* parent, Mode mode);
    ~CNewMirDlg() override;

    void SetName(const QString& name);

    /// Makes the Cancel button read "Skip".
    void SetSkipMode();

    /// Shows the check box for the default requests of a new device type, checked.
    void OfferDefaultRequests();

    QString Name() const;
    bool AddDefaultRequests() const;

    /// The full path of the chosen file, with its extension.
    QString Path() const;

    void accept() override;

private:
    bool IsDeviceTypeMode() const;
    bool IsChooser() const;
    QString MissingNameRefusal() const;
    void ShowSelection();

    std::unique_ptr<Ui::NewMirDlg> m_ui;
    Mode m_mode;
};
