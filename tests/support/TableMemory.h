#pragma once

#include "model/requests/TableWalk.h"

#include <algorithm>

inline constexpr double Gigabyte = 1 << 30;

/// What the rows of a table walk hold when a bound stops it, if each holds `heldPerRow` on the heap and costs the walk
/// what `row` costs.
inline double HeldAtBound(double heldPerRow, const RowCost& cost, const TableRow& row)
{
    const qint64 bytes = cost.Of(row);
    const qint64 rows = bytes > 0 ? std::min<qint64>(MaxWalkRows, MaxWalkBytes / bytes + 1) : MaxWalkRows;
    return heldPerRow * double(rows);
}

/// A row of `columns` numbers.
inline TableRow RowOfNumbers(size_t columns)
{
    return {{1}, std::vector<std::optional<AsnAny>>(columns, AsnAny::Integer(1))};
}
