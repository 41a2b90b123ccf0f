/*
 * Puts the switch editor into a property sheet as its one page, working on the caller's profile.
 */
#include "tools/switchwalk/WalkSwitchProfileDlg.h"

#include <zusnmp/SwitchLocator.h>

CPropSheetWalkSwitchProfile::CPropSheetWalkSwitchProfile(const QString& caption, QWidget* parent,
                                                         CWalkSwitchProfile& profile)
    : PropertySheet(caption, parent)
{
    AddPage<CWalkSwitchProfileDlg>(profile);
}
