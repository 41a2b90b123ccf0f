#pragma once

#include <QtGlobal>

/// What a tree item or a tree node is. The numbers are also those of the MIB tree's images.
enum class ItemKind : quint8 {
    Folder = 0, ///< Also a MIB object with children, and a device subtype.
    OpenFolder = 1,
    MibObject = 2,
    ListsFolder = 4,
    TablesFolder = 6,
    ChartsFolder = 8,
    FormsFolder = 10,
    TrapsFolder = 12,
    ExpressionsFolder = 14,
    EventHistory = 16,
    RecordedEvents = 17,
    CompiledMib = 18,
    DeviceType = 19,
    List = 20,
    Table = 21,
    Chart = 22,
    Form = 23,
    Trap = 24,
    Expression = 25,
    Log = 26,
    ModifiedDeviceType = 28,
    LockedDeviceType = 30,
    LockedCompiledMib = 31,
    Import = 32,
    ConventionsFolder = 33,
    Convention = 34,
    Device = 71,
    SubtypeTop = 255, ///< The top node of a subtype tree; its name is the device type's title.
};

constexpr bool IsRequestKind(ItemKind kind)
{
    return kind >= ItemKind::List && kind <= ItemKind::Expression;
}
