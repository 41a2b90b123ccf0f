#pragma once

#include "model/forms/Range.h"

#include <vector>

/// The value list of an edit, list, combo or enumerated-bitmap control.
class CRangeList : public std::vector<CRange> {
public:
    using vector::vector;

    /// Puts an empty entry in front and a default entry behind.
    void AddDefault(const QString& bitmapFile);

    /// The values of an enumerated bitmap, without its label entry.
    CRangeList WithoutFirst() const { return CRangeList(empty() ? end() : begin() + 1, end()); }

    /// The first default entry, or null.
    const CRange* FindDefault() const;

    /// The first entry from `start` on that covers the value; else the last default entry; else null.
    template <typename Number>
    const CRange* FindValue(Number value, size_t start = 0) const
    {
        const CRange* fallback = nullptr;
        for (size_t i = start; i < size(); ++i) {
            if (at(i).Covers(value))
                return &at(i);
            if (at(i).m_kind == CRange::Kind::Default)
                fallback = &at(i);
        }
        return fallback;
    }

    [[nodiscard]] bool Load(zuStream& stream);
    void Save(zuStream& stream) const;
    void Serialize(CArchive& archive);

    /// The fields of both stored forms, for a FieldExchange.
    template <typename Exchange, typename Ranges>
    static void ExchangeFields(Exchange& io, Ranges& ranges);
};
