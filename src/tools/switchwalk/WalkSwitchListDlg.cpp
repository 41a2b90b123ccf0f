/*
 * Fills the general profile list with switches and turns the user's choice into a ChosenSwitch.
 * EditProfile works on a copy of the stored profile and stores it after OK, while
 * GetWalkSwitchProfile runs the dialog and reads the chosen profile from the file.
 */
#include "tools/switchwalk/WalkSwitchListDlg.h"

#include "tools/switchwalk/SwitchProfiles.h"

#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/SwitchLocator.h>
#include <zusnmp/WalkSwitchProfile.h>

CWalkSwitchListDlg::CWalkSwitchListDlg(QWidget* parent)
    : ProfileListDlg(parent, SwitchProfiles(),
                     {.title = "Switch Station Locator",
                      .prompt = "Choose a switch:",
                      .newButton = "New Switch...",
                      .editButton = "Edit Switch",
                      .deleteButton = "Delete Switch",
                      .deleteQuestion = "Do you want to delete\nthe switch \"%1\" from the list?",
                      .noSelection = "Please select a switch from the list\nor define a new switch!",
                      .columns = {{"Switch name", 200}, {"IP Address", 110}, {"Alias list", 190}},
                      .columnsKey = "WalkSwitchListColumns"})
{
    Prompts::SetHelpTopic(this, SwitchLocatorHelpTopic);
    LoadWalkProfiles(File().LastProfile());
}

QList<QStringList> CWalkSwitchListDlg::LoadRows() const
{
    QList<QStringList> rows;
    for (const CWalkSwitchProfile& profile : File().LoadAllProfiles<CWalkSwitchProfile>())
        rows << QStringList{profile.m_name, profile.m_address, profile.m_aliasList};
    return rows;
}

void CWalkSwitchListDlg::EditProfile(const QString& name)
{
    // An empty name finds no profile, so a new switch starts from the default values.
    CWalkSwitchProfile profile = File().LoadProfile<CWalkSwitchProfile>(name).value_or(CWalkSwitchProfile());
    // The sheet changes this local copy, so Cancel leaves the file alone. The name may have been
    // edited, and Store therefore gets both the new one and the old one.
    if (CPropSheetWalkSwitchProfile("Edit Switch", this, profile).exec() == Accepted)
        Store(profile, profile.m_name, name);
}

std::optional<ChosenSwitch> GetWalkSwitchProfile(QWidget* parent)
{
    CWalkSwitchListDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read again by name, because the list holds just the texts of three columns and not the
    // period or the host value.
    const auto profile = SwitchProfiles().LoadProfile<CWalkSwitchProfile>(dialog.SelectedName());
    if (!profile)
        return std::nullopt;
    // A period of 0 means no repetition: 60 with the flag on gives 60, and 60 with the flag off
    // gives 0, though the profile keeps its 60.
    return ChosenSwitch{profile->m_name, profile->m_hostPeriodOn ? profile->m_hostPeriod : 0, profile->m_hostValue};
}
