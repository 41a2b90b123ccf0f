#pragma once

#include <QString>

// The rule for the names of devices, device types, compiled MIBs, requests, subtypes and charts, all of
// which end up as the names of files or folders.

inline constexpr int MaxNameLength = 30;

bool HasForbiddenNameCharacter(const QString& name);

/// The message with which most dialogs refuse such a name.
QString ForbiddenNameCharactersMessage();

/// The same with the limit on the length.
QString NameRuleMessage();

/// The order of names in every tree: numbers first, by their value, then all else without regard to case. An item
/// shown as a number and a label ("12 - ifInErrors") sorts as its number. Names that this leaves equal ("007" and
/// "7", "Alpha" and "alpha") are told apart as texts, so that no order depends on which name came first.
bool NameSortsBefore(const QString& name, const QString& other);

/// Makes a valid name of a text from outside: what a name may not hold becomes '_', and the rest is cut to length.
QString ToValidName(const QString& text);
