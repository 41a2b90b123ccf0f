/*
 * Holds a list as nothing, as one element in place, or as a vector, whichever its length calls
 * for. push_back moves it from one form to the next, and the readers go through All(), which shows
 * each form as a span. Spans and iterators do not outlast a push_back.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <variant>
#include <vector>

/// A list of which nearly every instance holds one element at most, which is then held without a heap block.
template <typename T>
class OneOrMany {
public:
    using value_type = T;

    OneOrMany() = default;
    OneOrMany(std::initializer_list<T> elements)
    {
        for (const T& element : elements)
            push_back(element);
    }

    // A vector starts with two elements, so the form alone tells whether the list is empty.
    bool empty() const { return std::holds_alternative<std::monostate>(m_elements); }
    size_t size() const { return All().size(); }

    std::span<T> All()
    {
        if (auto* many = std::get_if<std::vector<T>>(&m_elements))
            return *many;
        if (auto* one = std::get_if<T>(&m_elements))
            return {one, 1};
        return {};
    }
    // The cast only reuses the other overload, which changes nothing; the result is const again.
    std::span<const T> All() const { return const_cast<OneOrMany*>(this)->All(); }

    const T* data() const { return All().data(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }
    auto rbegin() const { return std::make_reverse_iterator(end()); }
    auto rend() const { return std::make_reverse_iterator(begin()); }
    const T& operator[](size_t index) const { return data()[index]; }
    // The list must not be empty for this or back().
    const T& front() const { return All().front(); }
    const T& back() const { return All().back(); }

    // Taken by value, so an element of this same list can be pushed: it is copied before the form
    // changes.
    void push_back(T element)
    {
        if (empty())
            m_elements = std::move(element);
        else if (auto* one = std::get_if<T>(&m_elements))
            m_elements = std::vector<T>{std::move(*one), std::move(element)};
        else
            std::get<std::vector<T>>(m_elements).push_back(std::move(element));
    }

private:
    /// Lets a holder keep small fields in what the variant leaves unused.
    [[no_unique_address]] std::variant<std::monostate, T, std::vector<T>> m_elements;
};
