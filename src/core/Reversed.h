#pragma once

/// Lets a for loop run backwards over a container, which must outlive the loop. It stands in for
/// std::views::reverse, which Debian 12's clang, and so clang-tidy, cannot compile.
template <typename Container>
class Reversed {
public:
    explicit Reversed(const Container& container) : m_container(container) {}

    auto begin() const { return m_container.rbegin(); }
    auto end() const { return m_container.rend(); }

private:
    const Container& m_container;
};
