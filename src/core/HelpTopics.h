/*
 * Gives names to the numbers of help topics.
 */
#pragma once

inline constexpr int ControlPagesHelpTopic = 1013;
inline constexpr int NewMibObjectHelpTopic = 1090;
inline constexpr int DeviceTypesHelpTopic = 1095;
inline constexpr int CompiledMibsHelpTopic = 1175;
inline constexpr int NewTrapHelpTopic = 1184;
