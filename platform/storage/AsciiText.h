#pragma once

#include <QByteArray>
#include <QStringView>

#include <experimental/simd>

/// Names are short and nearly always ASCII, whose UTF-8 is one byte per character and needs no conversion of its own.
namespace AsciiText {

/// Copies `Count` characters to `bytes` as bytes if they are ASCII, and gives whether they were; all of them are
/// checked and narrowed at once. Inline wherever it is used, which is what makes it cheap.
template <size_t Count>
[[gnu::always_inline]] inline bool CopyBlockIfAscii(const quint16* units, char* bytes)
{
    namespace stdx = std::experimental;
    using Units = stdx::fixed_size_simd<quint16, Count>;
    using Bytes = stdx::fixed_size_simd<quint8, Count>;
    constexpr quint16 LastAscii = 0x7F;

    const Units block(units, stdx::element_aligned);
    if (stdx::any_of(block > LastAscii))
        return false;
    stdx::static_simd_cast<Bytes>(block).copy_to(reinterpret_cast<quint8*>(bytes), stdx::element_aligned);
    return true;
}

/// Copies the characters of `text` to `bytes` as bytes, as long as they are ASCII, and gives whether all of them
/// were. What it wrote of a text that is not ASCII is of no use. The characters are taken a block at a time, the
/// last block ending with the text and overlapping the one before it, so that no character is taken on its own but
/// those of a text shorter than the smallest block.
inline bool CopyIfAscii(QStringView text, char* bytes)
{
    constexpr size_t Large = 16, Medium = 8, Small = 4;
    const auto* units = reinterpret_cast<const quint16*>(text.utf16());
    const auto size = static_cast<size_t>(text.size());
    if (size >= Large) {
        for (size_t at = 0; at + Large < size; at += Large) {
            if (!CopyBlockIfAscii<Large>(units + at, bytes + at))
                return false;
        }
        return CopyBlockIfAscii<Large>(units + size - Large, bytes + size - Large);
    }
    if (size >= Medium)
        return CopyBlockIfAscii<Medium>(units, bytes) &&
               CopyBlockIfAscii<Medium>(units + size - Medium, bytes + size - Medium);
    if (size >= Small)
        return CopyBlockIfAscii<Small>(units, bytes) &&
               CopyBlockIfAscii<Small>(units + size - Small, bytes + size - Small);
    constexpr quint16 LastAscii = 0x7F;
    quint16 seen = 0;
    for (size_t at = 0; at < size; ++at) {
        seen |= units[at];
        bytes[at] = static_cast<char>(units[at]);
    }
    return seen <= LastAscii;
}

inline void AppendUtf8(QByteArray& utf8, QStringView text)
{
    const qsizetype start = utf8.size();
    utf8.resize(start + text.size());
    if (!CopyIfAscii(text, utf8.data() + start)) {
        utf8.resize(start);
        utf8.append(text.toUtf8());
    }
}

} // namespace AsciiText
