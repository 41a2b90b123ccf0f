#pragma once

#include <platform/snmp/Snmp.h>

#include <functional>

class CMibNode;

/// How the object's values, the object being perhaps null, show their bytes.
CSnmp::OctetDisplay OctetDisplayOf(const CMibNode* object);

/// The value's text, an octet string as OctetDisplayOf() says.
QString ValueText(const AsnAny& value, const CMibNode* object);

/// The value's text; for an enumerated value of the object, which may be null, "up (1)".
QString FormatValue(const AsnAny& value, const CMibNode* object);

using ObjectFinder = std::function<const CMibNode*(const QString& oid)>;

/// "<status> at index <n> (<OID>)", with "unknown" for an index that names no binding. The object's label follows
/// the OID when `findObject` knows it.
QString DescribeErrorReply(const SNMP_PACKET& reply, const ObjectFinder& findObject = {});

/// Why the bindings of a reply do not answer those that were asked; empty when they do. A GET or SET is answered by
/// the names asked, in their order; a GETNEXT by as many bindings, none of them noSuchObject or noSuchInstance, which
/// only a GET may give.
QString DescribeMismatch(PduType type, const SnmpVarBindList& asked, const SnmpVarBindList& answered);

/// The local time as logs and printouts show it: "07-Mar-2009 14:05:09".
QString LogTimeText();
