/*
 * Collects stored traps into a map by their key, going down through subfolders, and looks up
 * single traps among the pre-loaded ones.
 */
#include <zusnmp/TrapMap.h>

#include "mibcompiler/preload/PreloadedMibs.h"

#include <platform/storage/zuStream.h>

bool LoadTraps(TrapMap& traps, const zuStream& folder)
{
    bool found = false;
    for (const zuStreamPtr& element : folder.Children()) {
        if (element->IsFolder()) {
            LoadTraps(traps, *element);
        } else if (element->Name().startsWith(u'r') || element->Name() == "Trap Properties") {
            if (CTrapNode trap; trap.Load(*element)) {
                // The first trap read under a key stays.
                traps.try_emplace(trap.Key(), trap);
                found = true;
            }
        }
    }
    return found;
}

std::unique_ptr<CTrapNode> GetPrecompiledTrap(const QString& key)
{
    PreloadedMibs& mibs = PreloadedMibs::Get();
    const auto lock = mibs.TryToRead();
    // The caller gets null here just as for an unknown key, so null during a load does not prove
    // that the trap is undefined.
    if (!lock)
        return nullptr;
    const auto found = mibs.PrecompiledTrapMap.find(key);
    return found == mibs.PrecompiledTrapMap.end() ? nullptr : std::make_unique<CTrapNode>(found->second);
}
