#pragma once

#include <platform/storage/zuStorage.h>

/// A storage somewhere in a file, with the file through which changes to it are committed.
struct StoragePlace {
    zuStoragePtr file;
    zuStreamPtr storage;

    explicit operator bool() const { return storage != nullptr; }
};
