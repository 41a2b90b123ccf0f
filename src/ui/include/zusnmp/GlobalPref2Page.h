#pragma once

#include <platform/widgets/PropertySheet.h>
#include <zusnmp/Export.h>

#include <memory>

namespace Ui {
class GlobalPref2Page;
}

struct SnmpPreferences {
    int trapRepeats = 0;
    int alarmRepeats = 0;
    int defaultVersion = -1; ///< 0 is SNMPv1, 1 SNMPv2c, 2 SNMPv3.
    int timeout = 3;         ///< Seconds.
    int retries = 3;
    QString sourceEditor{};
    int chartBuffer = 1; ///< Units of 100 KB.
    bool stopCompilingOnError = false;
    bool alwaysRepeatAlarms = false;
    bool alwaysRepeatTraps = false;
    int rmonLimit = 9999;
};

/// The page "SNMP" of the console's options. The console moves the values between it and the settings.
class ZUSNMP_EXPORT CGlobalPref2Page : public PropertyPage {
public:
    explicit CGlobalPref2Page(const SnmpPreferences& preferences = {});
    ~CGlobalPref2Page() override;

    /// What the fields hold, which is always within range.
    SnmpPreferences Preferences() const;

private:
    std::unique_ptr<Ui::GlobalPref2Page> m_ui;
};
