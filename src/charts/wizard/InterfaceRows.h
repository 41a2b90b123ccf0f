#pragma once

#include <QStringList>

class CIfTypes;

// What the chart wizard reads from a walked row of the stock request "Tables/ifTable".

/// The index, description, type, speed and status, with "--" for what a short row lacks.
QStringList DescribeInterface(const QStringList& row, const CIfTypes& types);

/// Whether the row, whose cells `columnLabels` name, has every value that the expression needs, and the expression
/// has a result for them.
bool CanEvaluateForInterface(const QString& postfix, const QStringList& columnLabels, const QStringList& row);

/// The variable by which an expression names the interface.
inline const QString InterfaceIndexVariable = QStringLiteral("i");
