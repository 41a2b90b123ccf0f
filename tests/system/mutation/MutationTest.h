#pragma once

#include <QString>

#include <gtest/gtest.h>

struct StoredFormat {
    const char* name;

    /// Writes a sound file into the data folder, with the others that it needs, and gives its path.
    QString (*write)();

    /// Does with the file what the product does. It must give true for the sound one.
    bool (*read)(const QString& path);

    /// As many as are read in a second or two.
    int files;
};

/// Reads mutated files of a format: none may crash, hang, leak or make the reader ask for much memory.
/// $ZUSNMP_MUTATIONS sets their number, and $ZUSNMP_FIRST_MUTATION the seed of the first.
class Mutation : public testing::TestWithParam<StoredFormat> {
public:
    static std::string Name(const testing::TestParamInfo<StoredFormat>& test) { return test.param.name; }
};
