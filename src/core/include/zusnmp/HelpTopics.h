#pragma once

// The topics under which the user guide lists its sections, for F1 and the Help buttons.

inline constexpr int ChartsHelpTopic = 1012;
inline constexpr int FormsHelpTopic = 1013; ///< The running forms, the forms designer and its pages.
inline constexpr int DiscoveryHelpTopic = 1014;
inline constexpr int WalkHelpTopic = 1056;
inline constexpr int SwitchLocatorHelpTopic = 1058;
inline constexpr int OptionsHelpTopic = 1088;
inline constexpr int NewMibObjectHelpTopic = 1090;
inline constexpr int DeviceTypesHelpTopic = 1095;
inline constexpr int LoggingHelpTopic = 1101;
inline constexpr int NotificationHelpTopic = 1102; ///< A device's Notification and Alarm Schedule pages.
inline constexpr int ThresholdsHelpTopic = 1129;
inline constexpr int CompiledMibsHelpTopic = 1175;
inline constexpr int TrendingLogsHelpTopic = 1182;
inline constexpr int DevicesHelpTopic = 1183;
inline constexpr int NewTrapHelpTopic = 1184;

// The console's own, for windows that the host's help file had no topic for.
inline constexpr int RequestsHelpTopic = 1185; ///< Lists, tables, SET and a device's event log.
inline constexpr int TrapsHelpTopic = 1186;    ///< The logs of traps and a trap's information.
inline constexpr int CompilingMibsHelpTopic = 1187;
inline constexpr int ExpressionsHelpTopic = 1188;
