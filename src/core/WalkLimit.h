#pragma once

#include <QString>

/// The most rows that one walk takes: the objects of a MIB walk, the rows of a table request, of a form's table or of
/// the chart wizard's interface table, the rows of all passes of a switch walk. An agent that goes on past it makes
/// its rows up (its GETNEXT answers rise without end), and the walk ends there with the rows that it has, before they
/// fill the memory.
///
/// Real devices come near it: the largest whole walk of a recorded device, a router with its routing table, has
/// 1,473,784 objects, and a full Internet routing table alone has about a million routes. The limit leaves room for
/// more than twice that router. At the pace of an agent on the same machine, some 20,000 answers a second, it takes
/// minutes to reach, and at a real device's few thousand, half an hour or more.
inline constexpr int MaxWalkRows = 4'000'000;

/// The most memory that the rows of a table request, of a form's table or of the chart wizard's interface table take,
/// as the walk counts them. Those keep a text, and an item of a list, for each cell: some hundred bytes a cell, where
/// the MIB walk packs a row into some tens. So a table request of two columns stops at about 640,000 rows, and the
/// chart wizard's table of 19 at about 410,000, with the console well below a gigabyte.
inline constexpr qint64 MaxWalkBytes = qint64(512) << 20;

/// Which of the two a walk met.
enum class WalkBound { Rows, Memory };

/// Why a walk ended before the device's replies did: "stopped at 4000000 rows, the most that a walk takes".
inline QString DescribeWalkBound(WalkBound bound, qint64 rows)
{
    if (bound == WalkBound::Rows)
        return QString("stopped at %1 rows, the most that a walk takes").arg(rows);
    return QString("stopped at %1 rows, as many as fit in the %2 MB that the rows of a table may take")
        .arg(rows)
        .arg(MaxWalkBytes >> 20);
}
