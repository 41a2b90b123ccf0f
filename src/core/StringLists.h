#pragma once

#include <QStringList>

// All comparisons here regard letter case.

/// The index of the first element that begins with `prefix`, or -1.
int FindSubstringInArray(const QStringList& list, const QString& prefix);

/// `base`, or else `base` followed by the first number from 2 on that makes it unique.
QString MakeUniqueName(const QStringList& taken, const QString& base);
