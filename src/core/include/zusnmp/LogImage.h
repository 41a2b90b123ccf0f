#pragma once

/// The icon of an event log's line: its place in the image strip 7155.
enum class LogImage { Trap = 0, Information = 1, TrapError = 2, Warning = 4, Resolved = 5, Error = 6 };
