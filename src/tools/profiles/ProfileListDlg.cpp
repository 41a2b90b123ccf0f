/*
 * Shows the profiles of a file in a list and keeps the two in step. A derived class supplies the
 * rows through LoadRows and the editor through EditProfile, and this base does the selecting,
 * storing and deleting. A change goes to the file first, and the list is then filled again from
 * LoadRows, so it is never patched row by row. The buttons follow the selection, and a failed
 * write is reported without closing the dialog.
 */
#include "tools/profiles/ProfileListDlg.h"

#include "tools/profiles/ListColumnWidths.h"
#include "ui_ProfileListDlg.h"

#include <platform/system/Files.h>
#include <platform/system/Prompts.h>

// LoadRows is pure virtual and the derived part does not exist yet, so no rows can be loaded here.
ProfileListDlg::ProfileListDlg(QWidget* parent, ProfileFile file, Texts texts)
    : QDialog(parent), m_ui(std::make_unique<Ui::ProfileListDlg>()), m_file(std::move(file)), m_texts(std::move(texts))
{
    m_ui->setupUi(this);
    setWindowTitle(m_texts.title);
    m_ui->prompt->setText(m_texts.prompt);
    m_ui->newProfile->setText(m_texts.newButton);
    m_ui->editProfile->setText(m_texts.editButton);
    m_ui->deleteProfile->setText(m_texts.deleteButton);
    m_ui->list->SetColumns(m_texts.columns);
    LoadListColumnWidths(*m_ui->list, m_texts.columnsKey);

    connect(m_ui->list, &QTreeWidget::itemSelectionChanged, this, &ProfileListDlg::UpdateButtons);
    connect(m_ui->list, &QTreeWidget::itemDoubleClicked, this, &ProfileListDlg::accept);
    connect(m_ui->newProfile, &QPushButton::clicked, this, &ProfileListDlg::OnNewProfile);
    connect(m_ui->editProfile, &QPushButton::clicked, this, &ProfileListDlg::OnEditProfile);
    connect(m_ui->deleteProfile, &QPushButton::clicked, this, &ProfileListDlg::OnDeleteProfile);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &ProfileListDlg::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The message hangs on the parent because this dialog is not on the screen yet.
    if (m_file.IsDamaged())
        Prompts::Error(parent, "Failed to read the profiles from the file:\n" + m_file.Path());
}

ProfileListDlg::~ProfileListDlg()
{
    // The list is a child widget, which the QWidget base deletes after m_ui is gone. A selection
    // signal sent at that point would run UpdateButtons on a deleted m_ui.
    m_ui->list->disconnect(this);
}

QString ProfileListDlg::SelectedName() const
{
    const QTreeWidgetItem* row = m_ui->list->SelectedRow();
    return row ? row->text(0) : QString();
}

void ProfileListDlg::accept()
{
    if (SelectedName().isEmpty())
        return Prompts::Error(this, m_texts.noSelection);
    // The file is written only when the choice differs from the last one. A failure is reported,
    // but the choice still stands and the dialog closes.
    if (SelectedName() != m_file.LastProfile() && !m_file.RecordLastProfile(SelectedName()))
        ReportWriteFailure();
    QDialog::accept();
}

// QDialog sends both accept and reject through here, so the column widths are kept after Cancel
// too.
void ProfileListDlg::done(int result)
{
    SaveListColumnWidths(*m_ui->list, m_texts.columnsKey);
    QDialog::done(result);
}

void ProfileListDlg::LoadWalkProfiles(const QString& selectedName)
{
    ReportList& list = *m_ui->list;
    list.clear();
    for (const QStringList& cells : LoadRows())
        list.addTopLevelItem(new QTreeWidgetItem(cells));
    // On an empty list topLevelItem(0) is null, which leaves no current row.
    list.setCurrentItem(list.findItems(selectedName, Qt::MatchExactly).value(0, list.topLevelItem(0)));
    // A list that was empty and stays empty sends no selection signal, so the buttons are set by
    // hand.
    UpdateButtons();
}

void ProfileListDlg::Store(const CSerializable& profile, const QString& name, const QString& oldName)
{
    if (m_file.SaveProfileToFile(profile, name, oldName))
        LoadWalkProfiles(name);
    else
        ReportWriteFailure();
}

void ProfileListDlg::OnDeleteProfile()
{
    const QString name = SelectedName();
    if (Prompts::Message(this, QMessageBox::Question, m_texts.deleteQuestion.arg(name),
                         QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    if (!m_file.DeleteProfileFromFile(name))
        ReportWriteFailure();
    // After a deletion the name is no longer found and the first row is selected; after a failure
    // the row is still there and stays selected.
    LoadWalkProfiles(name);
}

void ProfileListDlg::UpdateButtons()
{
    for (QPushButton* button : {m_ui->editProfile, m_ui->deleteProfile, m_ui->buttons->button(QDialogButtonBox::Ok)})
        button->setEnabled(m_ui->list->SelectedRow() != nullptr);
}

void ProfileListDlg::ReportWriteFailure()
{
    Prompts::Error(this,
                   Files::WithWriteError("Failed to write the profiles to the file:\n" + m_file.Path(), m_file.Path()));
}
