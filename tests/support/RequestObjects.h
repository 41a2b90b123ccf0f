/*
 * Builds bindings, MIB objects and request nodes in memory, for tests that make their data by
 * hand. ScalarObject() makes the basic object, which the column and rate helpers alter by one
 * flag, and AddRequest() hangs such objects below a folder of a request tree.
 */
#pragma once

#include <platform/mibmodel/LTreeNode.h>
#include <platform/mibmodel/MibNode.h>
#include <platform/snmp/Snmp.h>

// MIB objects and requests made by hand.

inline SnmpVarBind Binding(const QString& oid, AsnAny value = {})
{
    return {CSnmp::StringToOid(oid).value(), std::move(value)};
}

inline CMibNode ScalarObject(const QString& label, const QString& oid, MibType type = MibType::Integer,
                             MibAccess access = MibAccess::ReadOnly)
{
    // The node's number is the last part of its OID: "1.3.6.1.2.1.1.3" gives 3. A last part that
    // is not a number gives 0.
    CMibNode object(label, oid.section('.', -1).toUInt(), type, access);
    object.m_oid = oid;
    return object;
}

/// Its row is open.
inline CMibNode ColumnObject(const QString& label, const QString& oid, MibType type = MibType::Integer,
                             MibAccess access = MibAccess::ReadOnly)
{
    CMibNode object = ScalarObject(label, oid, type, access);
    object.m_tableColumn = true;
    return object;
}

/// The same object, shown as a rate.
inline CMibNode AsRate(CMibNode object)
{
    object.m_absolute = false;
    return object;
}

inline LTreeNode& AddRequest(LTreeNode& folder, ItemKind kind, const QString& name, const CMibNodeArray& objects,
                             std::shared_ptr<CItemData> record = {})
{
    // Each object is copied into its own child, so one array may serve several requests.
    LTreeNode& request = folder.AddChild(kind, name, std::move(record));
    for (const CMibNode& object : objects)
        request.AddChild(ItemKind::MibObject, object.Format(), std::make_shared<CMibNode>(object));
    return request;
}
