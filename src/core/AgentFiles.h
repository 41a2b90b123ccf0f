#pragma once

#include <platform/archive/Archive.h>
#include <platform/mibmodel/ItemKind.h>
#include <platform/storage/CompoundFile.h>

// What the old device files, the device-tree files and the trees that show them have in common.

/// The icon kind of a device that is of no particular kind.
inline constexpr int GenericIconKind = 36;

/// The image of a device in a MIB tree. An icon kind comes from a file, and may be anything.
inline ItemKind ImageOfDevice(int iconKind)
{
    constexpr int FirstDeviceImage = static_cast<int>(ItemKind::Device) - GenericIconKind;
    return iconKind >= 0 && iconKind < GenericIconKind ? static_cast<ItemKind>(FirstDeviceImage + iconKind)
                                                       : ItemKind::Device;
}

/// The one object that a stream holds; null when it holds something else.
template <typename T>
std::unique_ptr<T> ReadArchivedObject(const CompoundElement& stream)
{
    QByteArray bytes = stream.Data();
    try {
        return CArchive(bytes, CArchive::Load).ReadObject<T>();
    } catch (const CArchiveException&) {
        return nullptr;
    }
}
