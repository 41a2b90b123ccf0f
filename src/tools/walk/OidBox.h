#pragma once

#include <QString>

class QComboBox;

// The drop-down list of initial OIDs: two fixed entries, then those walked before, the newest first.

void LoadOidHistory(QComboBox& box);

/// Remembers an OID with which no entry begins.
void SaveOidHistory(const QComboBox& box, const QString& oid);

/// Selects the OID, listing it first if it is new; the first entry for an empty text.
void SelectOid(QComboBox& box, const QString& oid);
