#pragma once

#include <platform/widgets/PropertySheet.h>
#include <zusnmp/Export.h>

#include <optional>

class CWalkSwitchProfile;

/// What the console needs to know of the switch that the user chose.
struct ChosenSwitch {
    QString name;   ///< For CWalkSwitch::WalkSwitch().
    quint32 period; ///< The profile's host period; 0 when that is off.
    qint32 value;   ///< Its host value.
};

/// Runs the dialog "Switch Station Locator". Nothing when the user cancels.
ZUSNMP_EXPORT std::optional<ChosenSwitch> GetWalkSwitchProfile(QWidget* parent);

/// Edits a switch profile. OK writes into `profile`, but does not store it.
class ZUSNMP_EXPORT CPropSheetWalkSwitchProfile : public PropertySheet {
public:
    CPropSheetWalkSwitchProfile(const QString& caption, QWidget* parent, CWalkSwitchProfile& profile);
};
