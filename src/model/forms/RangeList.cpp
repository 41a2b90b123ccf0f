#include "model/forms/RangeList.h"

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

bool CRangeList::Load(zuStream& stream)
{
    clear();
    for (auto count = stream.Read<quint16>(); count > 0; --count) {
        if (!emplace_back().Load(stream))
            return false;
    }
    return stream.Good();
}

void CRangeList::Save(zuStream& stream) const
{
    stream << static_cast<quint16>(size());
    for (const CRange& range : *this)
        range.Save(stream);
}

void CRangeList::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive << static_cast<quint32>(size());
        for (CRange& range : *this)
            range.Serialize(archive);
    } else {
        clear();
        for (auto count = archive.Read<quint32>(); count > 0; --count)
            emplace_back().Serialize(archive);
    }
}
