#pragma once

#include "tools/profiles/ProfileFile.h"

#include <platform/widgets/ReportList.h>

#include <QDialog>

#include <memory>

namespace Ui {
class ProfileListDlg;
}

/// Lists the profiles of a file, and lets the user choose, add, edit and delete them. Changes are written at once,
/// and the list shows what the file holds.
class ProfileListDlg : public QDialog {
public:
    struct Texts {
        QString title;
        QString prompt;
        QString newButton;
        QString editButton;
        QString deleteButton;
        QString deleteQuestion; ///< "%1" stands for the name.
        QString noSelection;
        QList<ReportList::Column> columns; ///< The name comes first.
        QString columnsKey;
    };

    ~ProfileListDlg() override;

    /// Empty when no row is selected.
    QString SelectedName() const;

    void accept() override;
    void done(int result) override;

protected:
    /// The derived constructor ends with LoadWalkProfiles(File().LastProfile()).
    ProfileListDlg(QWidget* parent, ProfileFile file, Texts texts);

    const ProfileFile& File() const { return m_file; }

    /// Lists the profiles and selects the one of that name, or the first.
    void LoadWalkProfiles(const QString& selectedName);

    /// Writes the profile and lists it; a failure is reported.
    void Store(const CSerializable& profile, const QString& name, const QString& oldName);

    virtual QList<QStringList> LoadRows() const = 0;

    /// Runs the editor and, after OK, Store(). An empty name asks for a new profile.
    virtual void EditProfile(const QString& name) = 0;

private:
    void OnNewProfile() { EditProfile({}); }
    void OnEditProfile() { EditProfile(SelectedName()); }
    void OnDeleteProfile();
    void UpdateButtons();
    void ReportWriteFailure();

    std::unique_ptr<Ui::ProfileListDlg> m_ui;
    ProfileFile m_file;
    Texts m_texts;
};
