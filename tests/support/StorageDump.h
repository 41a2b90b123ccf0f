#pragma once

#include <platform/storage/zuStorage.h>

#include <QStringList>

/// The names of a storage's children, in their order.
inline QStringList ElementNames(const zuStream& storage)
{
    QStringList names;
    for (const zuStreamPtr& element : storage.Children())
        names << element->Name();
    return names;
}

/// A sorted line for each element below a storage: its path and, for a stream, its bytes.
inline QStringList DumpStorage(const zuStream& storage, const QString& path = {})
{
    QStringList lines;
    for (const zuStreamPtr& element : storage.Children()) {
        const QString name = path + '/' + element->Name();
        if (element->IsFolder())
            lines << name << DumpStorage(*element, name);
        else
            lines << name + ' ' + element->ReadBytes(element->Size()).toHex();
    }
    lines.sort();
    return lines;
}
