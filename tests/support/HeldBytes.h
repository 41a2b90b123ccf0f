#pragma once

#include <QtGlobal>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

/// What the program holds on the heap; under a sanitizer, without what it keeps of the freed.
inline size_t HeldBytes()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// What the heap holds beyond what it held when this was made, for each of `count` things made since.
class HeldSince {
public:
    double PerThing(qint64 count) const { return double(qint64(HeldBytes()) - qint64(m_start)) / double(count); }

private:
    size_t m_start = HeldBytes();
};
