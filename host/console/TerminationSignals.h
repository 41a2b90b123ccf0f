#pragma once

/// From now on SIGTERM, SIGINT and SIGHUP end the event loop, and any dialog's with it, so that the console
/// shuts down in order. The application must exist.
void ExitOnTerminationSignals();
