#pragma once

#include <QDialog>

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class NewMirDlg;
}

/// Asks for a folder and a name among the device types or the compiled MIBs: of a new file, or of an existing one.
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

    /// `folder` is selected at first if it exists; it is given as CMibTree::GetDirectory() gives it.
    CNewMirDlg(QWidget* parent, Mode mode, const QString& folder = {});
    ~CNewMirDlg() override;

    void SetName(const QString& name);

    /// Makes the Cancel button read "Skip".
    void SetSkipMode();

    /// Shows the check box for the default requests of a new device type, checked.
    void OfferDefaultRequests();

    /// Below the base folder; empty for the top level.
    QString Folder() const;
    QString Name() const;
    bool AddDefaultRequests() const;

    /// The full path of the chosen file, with its extension.
    QString Path() const;

    void accept() override;

private:
    bool IsDeviceTypeMode() const;
    bool IsChooser() const;
    QString FolderPath() const;
    QTreeWidgetItem* FolderItem() const;
    void ShowSelection();

    std::unique_ptr<Ui::NewMirDlg> m_ui;
    Mode m_mode;
};
