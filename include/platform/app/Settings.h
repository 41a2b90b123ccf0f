#pragma once

#include <QString>

/// A number in a profile section. A stored value outside the range reads as the fallback.
struct IntSetting {
    const char* section;
    const char* name;
    int fallback;
    int minimum;
    int maximum;

    int Get() const;
    bool Set(int value) const;
};

struct FlagSetting {
    const char* section;
    const char* name;
    bool fallback;

    bool Get() const;
    bool Set(bool value) const;
};

struct TextSetting {
    const char* section;
    const char* name;
    const char* fallback;

    QString Get() const;
    bool Set(const QString& value) const;
};

/// The console's options. Each is read when it is needed, from any thread: Settings::SnmpTimeout.Get().
namespace Settings {

inline constexpr int NoLimit = -1;

/// In seconds.
inline constexpr IntSetting SnmpTimeout{"MIB", "SnmpTimeout", 3, 1, 99};
inline constexpr IntSetting SnmpRetries{"MIB", "SnmpRetries", 3, 0, 10};

/// 0 is SNMPv1, 1 SNMPv2c, 2 SNMPv3.
inline constexpr IntSetting DefaultSnmpVersion{"MIB", "DefaultSnmpVersion", 0, 0, 2};

/// Where every request, walk and discovery goes, and where traps are awaited.
inline constexpr IntSetting AgentPort{"MIB", "AgentPort", 161, 1, 65535};
inline constexpr IntSetting TrapPort{"MIB", "TrapPort", 162, 1, 65535};

/// How often the actions of one chart item and direction, and of one trap definition, may run; or NoLimit.
inline constexpr IntSetting AlarmLimit{"MIB", "AlarmRepeats", NoLimit, NoLimit, 999};
inline constexpr IntSetting TrapLimit{"MIB", "TrapRepeats", NoLimit, NoLimit, 999};

/// The minutes for which polled values may wait before they are written to their log.
inline constexpr IntSetting LogFlushInterval{"MIB", "LogFlushInterval", 5, 1, 1440};

/// The private enterprise number in the traps that alarms send.
inline constexpr IntSetting EnterpriseNumber{"MIB", "EnterpriseNumber", 32473, 1, 0x7FFFFFFF};

/// In units of 100 KB.
inline constexpr IntSetting ChartBuffer{"MIB", "ChartBufRun", 5, 1, 99};
inline constexpr IntSetting MaxRmonObjects{"MIB", "nMaxRmonOids", 9999, 1, 99999};
inline constexpr FlagSetting StopCompilingOnError{"MIB", "CompileMibBreakOnErr", false};

/// A command line, to which the file is added.
inline constexpr TextSetting MibSourceEditor{"MIB", "EditMibsWith", "xdg-open"};

inline constexpr FlagSetting DrawGrid{"MIB", "DrawGrid", true};
inline constexpr FlagSetting SnapToGrid{"MIB", "SnapToGrid", true};
inline constexpr FlagSetting ShowInfoTips{"MIB", "ShowInfoTips", true};

/// A command line, to which the text to page is added as one argument.
inline constexpr TextSetting PagerCommand{"General", "PagerCommand", ""};

/// Whether something that has happened `count` times may happen again under AlarmLimit or TrapLimit.
bool IsBelowLimit(qint64 count, const IntSetting& limit);

} // namespace Settings
