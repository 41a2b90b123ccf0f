#pragma once

/// The most rows that one walk takes: the objects of a MIB walk, the rows of a table request or of the chart wizard's
/// interface table, the rows of all passes of a switch walk. An agent that goes on past it makes its rows up (its
/// GETNEXT answers rise without end), and the walk ends there with the rows that it has.
///
/// No table of a device comes near it. The tables that devices keep (interfaces, a switch's stations, a router's
/// neighbours) have up to some tens of thousands of rows, and the largest whole walk of a real device on record had
/// 115,000 objects; only a router's full Internet routing table is larger, and a walk of it would take hours. At the
/// pace of a real agent, a few thousand answers a second, the limit takes minutes to reach.
inline constexpr int MaxWalkRows = 200'000;
