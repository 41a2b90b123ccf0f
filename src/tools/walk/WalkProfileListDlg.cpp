/*
 * Supplies the walk's part of a profile list dialog: the texts and columns, the rows, and the
 * editing of one profile. The base class gets the texts and the file through its constructor and
 * calls back through the two overrides.
 */
#include "tools/walk/WalkProfileListDlg.h"

#include "tools/walk/WalkProfileDlg.h"

#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>

CWalkProfileListDlg::CWalkProfileListDlg(QWidget* parent)
    : ProfileListDlg(parent, CWalkProfile::File(),
                     {.title = "SNMP Devices (Walk)",
                      .prompt = "Choose SNMP Device:",
                      .newButton = "New Device...",
                      .editButton = "Edit Device",
                      .deleteButton = "Delete Device",
                      .deleteQuestion = "Delete \"%1\"?",
                      .noSelection = "Please select a device from the list\nor define a new device!",
                      .columns = {{"Profile name", 200}, {"IP Address", 110}, {"Initial OID", 150}, {"Comment", 150}},
                      .columnsKey = "WalkProfileListColumns"})
{
    Prompts::SetHelpTopic(this, WalkHelpTopic);
    LoadWalkProfiles(File().LastProfile());
}

QList<QStringList> CWalkProfileListDlg::LoadRows() const
{
    // The cells must stand in the order of the columns given to the constructor.
    QList<QStringList> rows;
    for (const CWalkProfile& profile : File().LoadAllProfiles<CWalkProfile>())
        rows << QStringList{profile.m_name, profile.m_address, profile.m_initialOid, profile.m_comment};
    return rows;
}

void CWalkProfileListDlg::EditProfile(const QString& name)
{
    // A name for which no profile loads opens an empty one, which the editor treats as new.
    CWalkProfileDlg editor(this, File().LoadProfile<CWalkProfile>(name).value_or(CWalkProfile()));
    if (editor.exec() == Accepted) {
        const CWalkProfile profile = editor.Profile();
        // Both names are passed because the editor may have changed it: renaming A to B passes B
        // and then A.
        Store(profile, profile.m_name, name);
    }
}
