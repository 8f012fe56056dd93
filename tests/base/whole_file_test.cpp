// Whole files read with the shared guards: only regular files, never a blocking open, and a limit.

#include "base/whole_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(WholeFile, ReadsRegularFilesUpToTheLimitAndRefusesEverythingElse)
{
    tessra::test::TempFolder folder;
    const std::string small = folder.File("small.tsq");
    std::ofstream(small, std::ios::binary) << std::string("a\0b\r\n", 5);
    const std::string fifo = folder.File("fifo.tsq");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = folder.File("link.tsq");
    std::filesystem::create_symlink(small, link);
    // A sparse file: its size is known without writing it.
    const std::string huge = folder.File("huge.tsq");
    std::ofstream(huge, std::ios::binary).put('x');
    std::filesystem::resize_file(huge, (std::uintmax_t{257} << 20) + 1);

    constexpr std::size_t kMiB = std::size_t{1} << 20;
    const struct {
        std::string path;
        std::size_t limit;
        bool read;
        std::string result;  // the bytes, or the reason
    } cases[] = {
        {small, 5, true, std::string("a\0b\r\n", 5)},
        {link, 5, true, std::string("a\0b\r\n", 5)},
        {small, 4, false, "larger than 4 bytes"},
        {huge, 256 * kMiB, false, "larger than 256 MB"},
        {fifo, kMiB, false, "not a regular file"},
        {folder.Path().string(), kMiB, false, "Is a directory"},
        {"/dev/zero", kMiB, false, "not a regular file"},
        {"/dev/null", kMiB, false, "not a regular file"},
        {folder.File("missing.tsq"), kMiB, false, "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string bytes = "unchanged";
        std::string error;
        EXPECT_EQ(tessra::ReadWholeFile(c.path, c.limit, bytes, error), c.read);
        EXPECT_EQ(c.read ? bytes : error, c.result);
        if (!c.read) {
            EXPECT_EQ(bytes, "unchanged");
        }
    }
}

}  // namespace
