#pragma once

#include <platform/mibmodel/MibNode.h>

#include <optional>

// The rules for the MIB objects and traps that users define themselves.

/// Numbers of at most 32 bits with single dots between them.
bool IsValidOidText(const QString& text);

/// Letters, digits and '_'.
bool IsValidNodeName(const QString& text);

/// Whether charts and expressions can use the values of the object.
bool IsNumeric(const CMibNode& node);

/// The OID without its last sub-identifier; empty when it has only one.
QString ParentOid(const QString& oid);

/// Puts `value` at its place in the ascending list, instead of the one numbered `replaced` if that is given.
/// False, and no change, when another value has its number.
bool SetEnumValue(CMibEnumArray& values, const CMibEnum& value, std::optional<qint32> replaced);

/// The variables of a trap from their comma-separated names.
CMibEnumArray ParseTrapVariables(const QString& text);
