#pragma once

/// The name of an SQLite VFS for a new database file that nobody else opens before it is complete. Its writes reach
/// the file on a thread of their own, while the connection goes on filling pages. A read, a size, a truncation, a sync
/// and the close first wait for the writes before them; a write that failed fails the next of these, or the next
/// write, with the reason that the system gave.
const char* WriteBehindVfs();
