#pragma once

#include <vector>

/// The readings of each list or table of a running request, in their order. The lists or tables must outlive it.
template <typename Data, typename Requests>
class RequestDataArray : public std::vector<Data> {
public:
    /// Replaces the content by an element for each request.
    void Build(const Requests& requests)
    {
        this->clear();
        for (const auto& request : requests)
            this->emplace_back(*request);
    }

    void ResetAll()
    {
        for (Data& data : *this)
            data.Reset();
    }
};
