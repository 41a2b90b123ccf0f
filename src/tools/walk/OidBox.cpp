/*
 * Fills the combo box of starting OIDs, selects in it and extends its history, which is one
 * registry text with '|' between the OIDs, oldest first. LoadOidHistory() has to run before the
 * other two, which count on the fixed entries being in the box.
 */
#include "tools/walk/OidBox.h"

#include <platform/registry/RegistryKey.h>

#include <QComboBox>

namespace {

constexpr auto HistoryValue = "WalkedOids";
constexpr int FixedEntries = 2;
constexpr int MaxEntries = 10;

QStringList StoredHistory()
{
    return RegistryKey::Tarvenor("MIB").GetString(HistoryValue).split('|', Qt::SkipEmptyParts);
}

bool IsOidListed(const QComboBox& box, const QString& oid)
{
    return box.findText(oid.trimmed(), Qt::MatchStartsWith) >= 0;
}

} // namespace

void LoadOidHistory(QComboBox& box)
{
    box.addItems({"1.3.6.1.4.1", "1.3.6.1.2.1"});
    for (const QString& oid : StoredHistory()) {
        // Each one goes in right below the fixed entries, which reverses the stored order, so the
        // last one saved ends up highest.
        if (!IsOidListed(box, oid))
            box.insertItem(FixedEntries, oid);
    }
}

void SaveOidHistory(const QComboBox& box, const QString& oid)
{
    if (IsOidListed(box, oid))
        return;
    QStringList history = StoredHistory() << oid;
    // With eleven entries in the box, two fixed and nine remembered, the oldest makes room for the
    // new one.
    if (box.count() > MaxEntries)
        history.removeFirst();
    RegistryKey::Tarvenor("MIB").SetString(HistoryValue, history.join('|'));
}

void SelectOid(QComboBox& box, const QString& oid)
{
    if (!oid.isEmpty() && box.findText(oid) < 0)
        box.insertItem(FixedEntries, oid);
    box.setCurrentIndex(std::max(box.findText(oid), 0));
    box.setEditText(box.itemText(box.currentIndex()));
}
