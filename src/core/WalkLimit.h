#pragma once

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
