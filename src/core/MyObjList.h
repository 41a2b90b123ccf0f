#pragma once

#include <memory>
#include <vector>

/// A list that owns its elements.
template <typename T>
using CMyObjList = std::vector<std::unique_ptr<T>>;
