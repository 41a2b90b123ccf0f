/*
 * Walks the tree of the pre-loaded MIBs along a dotted OID, one element for each level, and stops
 * at the first element without a node. LookUp() gathers the result in Qt types while the read lock
 * is held, and Flatten() turns it into plain arrays that the caller owns. ClearOidData() has to
 * release them, as it matches the way they were allocated here.
 */
#include <zusnmp/OidLookup.h>

#include "mibcompiler/preload/PreloadedMibs.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/OidData.h>

#include <charconv>
#include <optional>

namespace {

constexpr qsizetype UsualLabelPathLength = 200;

// An element has to be a plain decimal number that fits 32 bits. An empty one, "01" or
// "4294967296" gives null, which ends the match there.
const LTreeNode* FindChild(const LTreeNode& parent, std::string_view element)
{
    quint32 subId = 0;
    const auto [end, error] = std::from_chars(element.begin(), element.end(), subId);
    if (error != std::errc() || end != element.end() || (element.size() > 1 && element.starts_with('0')))
        return nullptr;
    return PreloadedMibs::FindChild(parent, subId);
}

QLatin1String Latin1(std::string_view text)
{
    return {text.data(), std::ssize(text)};
}

std::optional<COidData> LookUp(const LTreeNode& root, std::string_view oid)
{
    COidData result;
    result.m_labelPath.reserve(UsualLabelPathLength);
    const LTreeNode* node = &root;
    size_t matched = 0;
    std::string_view rest = oid;
    while (!rest.empty()) {
        const std::string_view element = rest.substr(0, rest.find('.'));
        const LTreeNode* child = FindChild(*node, element);
        if (!child)
            break;
        if (std::exchange(node, child) != &root)
            result.m_labelPath += u'.';
        // A node without a label appears in the path by its number.
        if (const QString& label = PreloadedMibs::ObjectOf(*node).m_label; label.isEmpty())
            result.m_labelPath += Latin1(element);
        else
            result.m_labelPath += label;
        // For "1.3.99" with nothing defined at 99, this becomes 1 and then 3, so the matched part
        // is "1.3" and the rest "99". The min() below covers the last element, which has no dot
        // behind it.
        matched = oid.size() - rest.size() + element.size();
        rest.remove_prefix(std::min(element.size() + 1, rest.size()));
    }
    if (node == &root)
        return std::nullopt;

    const CMibNode& object = PreloadedMibs::ObjectOf(*node);
    result.m_oid = Latin1(oid.substr(0, matched));
    // The matched part is digits and dots only, but the rest can be any text that the caller
    // passed, hence UTF-8.
    result.m_remainder = QString::fromUtf8(rest.data(), std::ssize(rest));
    result.m_type = object.m_type;
    result.m_access = object.m_access;
    result.m_typeText = MibTypeToString(object.m_type);
    result.m_accessText = MibAccessToExtString(object.m_access);
    for (const CMibEnum& entry : object.m_enums)
        result.m_valueLabels[entry.m_value] = entry.m_label;
    return result;
}

// Allocated with new[], to be freed with delete[]. An empty or null string gives an empty text,
// not a null pointer.
char* CopyOf(const QString& text)
{
    return qstrdup(text.toUtf8().constData());
}

tagOID_DATA Flatten(const COidData& data)
{
    const size_t count = data.m_valueLabels.size();
    tagOID_ENUM* enums = count > 0 ? new tagOID_ENUM[count] : nullptr;
    for (tagOID_ENUM* entry = enums; const auto& [value, label] : data.m_valueLabels)
        *entry++ = {value, CopyOf(label)};

    return {.matchTrap = data.m_matchTrap,
            .type = static_cast<qint32>(data.m_type),
            .access = static_cast<qint32>(data.m_access),
            .enumCount = static_cast<qint32>(count),
            .labelPath = CopyOf(data.m_labelPath),
            .oid = CopyOf(data.m_oid),
            .remainder = CopyOf(data.m_remainder),
            .typeText = CopyOf(data.m_typeText),
            .accessText = CopyOf(data.m_accessText),
            .description = CopyOf(data.m_description),
            .enums = enums};
}

} // namespace

OidLookup GetOidData(const char* oid, tagOID_DATA* data)
{
    PreloadedMibs& mibs = PreloadedMibs::Get();
    // Held until the return, since the lookup follows pointers into the tree. A load in progress
    // gives Loading at once instead of a wait.
    const auto lock = mibs.TryToRead();
    if (!lock)
        return OidLookup::Loading;
    const std::optional<COidData> found = LookUp(mibs.root, oid ? oid : "");
    if (!found)
        return OidLookup::NotFound;
    *data = Flatten(*found);
    return OidLookup::Found;
}

// GetOidData() overwrites a record without freeing what it held, so a record has to pass through
// here before it is used again. Clearing resets it to null pointers and a zero count, so that a
// second call does nothing.
void ClearOidData(tagOID_DATA* data)
{
    for (char* text :
         {data->labelPath, data->oid, data->remainder, data->typeText, data->accessText, data->description})
        delete[] text;
    // The labels go before the array that holds their pointers.
    for (int index = 0; index < data->enumCount; ++index)
        delete[] data->enums[index].label;
    delete[] data->enums;
    *data = {};
}
