#pragma once

#include <bit>
#include <cstring>
#include <emmintrin.h>
#include <string_view>

/// The readers of MIB sources look at sixteen characters at a time, compared all at once with the compiler's vector
/// operators: a comparison gives -1 for each character for which it holds. The characters are signed, so that a byte
/// beyond ASCII is below every ASCII character.
namespace CharVectors {

using Chars = signed char __attribute__((vector_size(16)));
constexpr size_t VectorSize = sizeof(Chars);

/// The characters of `text` from `at` on, of which there are at least VectorSize.
inline Chars VectorAt(std::string_view text, size_t at)
{
    Chars chars;
    std::memcpy(&chars, text.data() + at, sizeof chars);
    return chars;
}

/// A bit for each character for which `mask` holds, the first one's lowest.
inline unsigned BitsOf(Chars mask)
{
    return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(mask)));
}

/// Counts in each lane of a vector, up to 255 each.
using LaneCounts = unsigned char __attribute__((vector_size(VectorSize)));

/// The counts of all lanes together.
inline int Sum(LaneCounts counts)
{
    const __m128i sums = _mm_sad_epu8(reinterpret_cast<__m128i>(counts), _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
}

/// The bits below `bit`.
inline unsigned Below(int bit)
{
    return (1u << bit) - 1;
}

/// Of the few that are set, as line breaks are.
inline int CountOf(unsigned bits)
{
    int count = 0;
    for (; bits != 0; bits &= bits - 1)
        ++count;
    return count;
}

/// The first character from `at` on for which `stops` sets a bit; when the vector scan finds none, the first of those
/// too few to fill a vector, which the caller then takes one at a time.
template <typename Stops>
[[gnu::always_inline]] inline size_t FindVectorwise(std::string_view text, size_t at, Stops stops)
{
    for (; at + VectorSize <= text.size(); at += VectorSize) {
        if (const unsigned found = stops(VectorAt(text, at)))
            return at + std::countr_zero(found);
    }
    return at;
}

} // namespace CharVectors
