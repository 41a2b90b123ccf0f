#include "mibcompiler/preload/ReceivedValues.h"

#include "mibcompiler/preload/PreloadedMibs.h"
#include "model/requests/ReplyTexts.h"

namespace {

/// The object that the name lies in or below: a column for a cell, a scalar for its instance.
const CMibNode* DeepestObject(const LTreeNode& root, const AsnObjectIdentifier& name)
{
    const LTreeNode* node = &root;
    for (const quint32 subId : name) {
        const LTreeNode* child = PreloadedMibs::FindChild(*node, subId);
        if (!child)
            break;
        node = child;
    }
    return node == &root ? nullptr : &PreloadedMibs::ObjectOf(*node);
}

} // namespace

QString ReceivedValueText(const SnmpVarBind& binding)
{
    PreloadedMibs& mibs = PreloadedMibs::Get();
    const auto lock = mibs.TryToRead();
    return ValueText(binding.value, lock ? DeepestObject(mibs.root, binding.name) : nullptr);
}
