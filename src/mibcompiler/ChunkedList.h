#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

/// A list that only grows, whose elements never move: a std::deque, but in chunks large enough to go back to the
/// system whole. The small blocks of a deque that holds a large compile's places lie among the nodes made after them,
/// and the room that they leave when they go could not be returned.
template <typename T, size_t ChunkSize = 4096>
class ChunkedList {
public:
    ChunkedList() = default;
    explicit ChunkedList(size_t count) { GrowTo(count); }
    ChunkedList(ChunkedList&& other) noexcept
        : m_chunks(std::move(other.m_chunks)), m_size(std::exchange(other.m_size, 0))
    {}
    ChunkedList& operator=(ChunkedList&& other) noexcept
    {
        m_chunks = std::move(other.m_chunks);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    T& operator[](size_t index) { return m_chunks[index / ChunkSize][index % ChunkSize]; }
    const T& operator[](size_t index) const { return m_chunks[index / ChunkSize][index % ChunkSize]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }

    T& emplace_back(T element)
    {
        if (m_size == m_chunks.size() * ChunkSize)
            m_chunks.push_back(std::make_unique<T[]>(ChunkSize));
        T& added = (*this)[m_size++];
        added = std::move(element);
        return added;
    }

    /// Adds default elements up to that count.
    void GrowTo(size_t count)
    {
        while (m_chunks.size() * ChunkSize < count)
            m_chunks.push_back(std::make_unique<T[]>(ChunkSize));
        m_size = std::max(m_size, count);
    }

    /// Hands each element over in turn and lets each chunk go as soon as it is handed over, which leaves the list
    /// empty.
    template <typename Take>
    void Drain(Take take)
    {
        for (size_t index = 0; index < m_size; ++index) {
            take(std::move((*this)[index]));
            if ((index + 1) % ChunkSize == 0)
                m_chunks[index / ChunkSize].reset();
        }
        *this = {};
    }

private:
    std::vector<std::unique_ptr<T[]>> m_chunks;
    size_t m_size = 0;
};
