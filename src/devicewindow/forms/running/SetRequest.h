#pragma once

#include <platform/snmp/AsnAny.h>

#include <QString>

class CCtrlRectTracker;
class CCtrlRectTrackerList;

struct SetRequest {
    SnmpVarBindList bindings;
    QString refusal; ///< Why nothing must be sent; empty when the bindings are good.
};

/// What a SET button sends: for a button that is bound to a table, the writable columns of the selected row; for any
/// other, the writable objects whose instance is fixed.
SetRequest BuildSetRequest(const CCtrlRectTrackerList& controls, const CCtrlRectTracker& button);
