/*
 * Runs one test for each stored format: it writes a sound file, damages it with one seed after
 * another and lets the format's own reader loose on it. The sound data folder is kept in memory
 * and restored before each mutation, so a seed gives the same result alone as in a series. Only
 * the sound file has to be read successfully. For damaged ones the reader's result is ignored, and
 * what counts is that it returns, without failed expectations and without much growth in memory.
 */
#include "MutationTest.h"

#include "Mutator.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/DataFolder.h>

#include <QDirIterator>

#include <iostream>
#include <map>

#include <sys/resource.h>

/// AddressSanitizer also sees a request for memory that is never touched.
extern "C" const char* __asan_default_options()
{
    return "max_allocation_size_mb=128";
}

namespace {

// In the unit of ru_maxrss on Linux: 256 << 10 is 262144 kilobytes, or 256 MB.
constexpr long MostGrowthKilobytes = 256 << 10;

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A high-water mark that never falls, so the difference between two calls shows only growth
    // beyond the earlier peak.
    return usage.ru_maxrss;
}

using FolderContent = std::map<QString, QByteArray>;

FolderContent ReadDataFolder()
{
    // Closed first, so that the settings are read from a file that nobody holds open.
    Registry::Close();
    FolderContent files;
    for (QDirIterator file(DataFolder::Path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        files[path] = ReadFile(path);
    }
    return files;
}

/// Readers convert, repair and summarise, so each starts from the same files.
void RestoreDataFolder(const FolderContent& wanted)
{
    FolderContent present = ReadDataFolder();
    for (const auto& [path, content] : present) {
        if (!wanted.contains(path))
            QFile::remove(path);
    }
    for (const auto& [path, content] : wanted) {
        if (present[path] != content)
            WriteFile(path, content);
    }
}

} // namespace

TEST_P(Mutation, IsSurvived)
{
    const StoredFormat& format = GetParam();
    const QString path = format.write();
    const FolderContent sound = ReadDataFolder();
    ASSERT_TRUE(sound.contains(path));
    ASSERT_TRUE(format.read(path));

    const int asked = qEnvironmentVariableIntValue("ZUSNMP_MUTATIONS");
    const int first = qEnvironmentVariableIntValue("ZUSNMP_FIRST_MUTATION");
    // Stops at the first failure, which leaves the failing seed on the last line of the output.
    for (int seed = first; seed < first + (asked > 0 ? asked : format.files) && !HasFailure(); ++seed) {
        RestoreDataFolder(sound);
        // Before the reading, so that the last line names the file of a crash.
        std::cout << "mutation " << seed << ": " << qPrintable(Mutator(seed).MutateFile(path)) << std::endl;

        const long peak = PeakKilobytes();
        format.read(path);
        DeliverEvents();
        Prompted().TakeMessages();
        EXPECT_LT(PeakKilobytes() - peak, MostGrowthKilobytes);
    }
}
