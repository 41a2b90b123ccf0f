#include "tools/walk/WalkedOids.h"

#include <algorithm>
#include <ranges>

bool WalkedOids::Insert(const AsnObjectIdentifier& oid)
{
    std::string bytes = OidBytes::Of(oid);
    if (m_ascending.Empty() || m_ascending.At(m_ascending.Size() - 1) < bytes) {
        m_ascending.Add(bytes);
        return true;
    }
    return !InOrder(bytes) && m_outOfOrder.insert(std::move(bytes)).second;
}

bool WalkedOids::InOrder(std::string_view oid) const
{
    const auto numbers = std::views::iota(size_t(0), m_ascending.Size());
    const auto atOrAfter = std::ranges::lower_bound(numbers, oid, {}, [this](size_t n) { return m_ascending.At(n); });
    return atOrAfter != numbers.end() && m_ascending.At(*atOrAfter) == oid;
}
