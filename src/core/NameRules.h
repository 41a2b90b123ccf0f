#pragma once

#include <QString>

// The rule for the names of devices, device types, compiled MIBs, requests, subtypes and charts, all of
// which end up as the names of files or folders.

inline constexpr int MaxNameLength = 30;

bool HasForbiddenNameCharacter(const QString& name);

/// The message with which most dialogs refuse such a name.
QString ForbiddenNameCharactersMessage();

/// Makes a valid name of a text from outside: what a name may not hold becomes '_', and the rest is cut to length.
QString ToValidName(const QString& text);
