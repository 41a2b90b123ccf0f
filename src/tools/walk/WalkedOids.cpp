#include "tools/walk/WalkedOids.h"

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
    // The ascending OIDs are packed one after the other, so they are searched by their numbers.
    size_t low = 0;
    size_t high = m_ascending.Size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (m_ascending.At(middle) < oid)
            low = middle + 1;
        else
            high = middle;
    }
    return low < m_ascending.Size() && m_ascending.At(low) == oid;
}
