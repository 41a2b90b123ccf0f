#include <zusnmp/TrapMap.h>

#include "mib/files/CompiledMibFile.h"
#include "mib/files/DeviceTypeFile.h"

#include <platform/storage/zuStream.h>

bool LoadTraps(TrapMap& traps, const zuStream& folder)
{
    bool found = false;
    for (const zuStreamPtr& element : folder.Children()) {
        if (element->IsFolder()) {
            LoadTraps(traps, *element);
            continue;
        }
        const QString& name = element->Name();
        const bool isTrap = name.startsWith(TrapRecordStreamName) || name == RecordStreamName(ItemKind::Trap);
        if (CTrapNode trap; isTrap && trap.Load(*element)) {
            traps.try_emplace(trap.Key(), trap);
            found = true;
        }
    }
    return found;
}
