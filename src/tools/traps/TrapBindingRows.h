#pragma once

#include <QStringList>

class CTrapEntry;
class CTrapNode;

/// OID, variable and value of a trap's bindings, paired in order with the variables of its definition, which may
/// be null.
QList<QStringList> TrapBindingRows(const CTrapEntry& trap, const CTrapNode* definition);
