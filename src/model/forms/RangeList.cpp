#include "model/forms/RangeList.h"

#include <platform/archive/FieldExchange.h>

#include <algorithm>

void CRangeList::AddDefault(const QString& bitmapFile)
{
    emplace(begin());
    emplace_back(CRange::Kind::Default, QString(), QString(), bitmapFile);
}

const CRange* CRangeList::FindDefault() const
{
    const auto found = std::ranges::find(*this, CRange::Kind::Default, &CRange::m_kind);
    return found == end() ? nullptr : &*found;
}

/// A stream counts the ranges in 16 bits and holds each as a record with its magic; an archive counts them in 32.
template <typename Exchange, typename Ranges>
void CRangeList::ExchangeFields(Exchange& io, Ranges& ranges)
{
    auto count = static_cast<quint32>(ranges.size());
    io.template FormAs<quint16, quint32>(count);
    if constexpr (Exchange::Reading) {
        ranges.clear();
        for (; count > 0 && io.Good(); --count)
            io.Nested(ranges.emplace_back());
    } else {
        for (const CRange& range : ranges)
            io.Nested(range);
    }
}

bool CRangeList::Load(zuStream& stream)
{
    ReadFields(stream, *this);
    return stream.Good();
}

void CRangeList::Save(zuStream& stream) const
{
    WriteFields(stream, *this);
}

void CRangeList::Serialize(CArchive& archive)
{
    ExchangeInArchive(archive, *this);
}
