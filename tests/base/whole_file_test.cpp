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

// A file is read whole as it stands when the read ends: larger than one read, and grown since it
// was opened (from nothing, too), up to the limit and not past it.
TEST(WholeFile, ReadsTheFileAsItStandsWhenTheReadEnds)
{
    tessra::test::TempFolder folder;
    std::string text;
    for (int n = 0; text.size() < 600000; ++n) text += "line " + std::to_string(n) + "\r\n";
    const std::string path = folder.File("grows.tsq");
    const auto write = [&](std::size_t size) { std::ofstream(path, std::ios::binary | std::ios::trunc) << text.substr(0, size); };

    const struct {
        std::size_t sizeAtOpen;
        std::size_t sizeAtRead;
        std::size_t limit;
        bool read;
    } cases[] = {
        {text.size(), text.size(), text.size(), true},
        {5, text.size(), text.size(), true},
        {0, 10000, text.size(), true},
        {0, text.size(), text.size() - 1, false},
        {5, 300000, 299999, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sizeAtOpen) + " -> " + std::to_string(c.sizeAtRead) + " bytes, limit " + std::to_string(c.limit));
        write(c.sizeAtOpen);
        const tessra::RegularFile file(path);
        ASSERT_TRUE(file.IsOpen());
        write(c.sizeAtRead);
        std::string bytes = "unchanged";
        std::string error;
        EXPECT_EQ(tessra::ReadWholeFile(file, c.limit, bytes, error), c.read);
        if (c.read) {
            EXPECT_TRUE(bytes == text.substr(0, c.sizeAtRead));
        } else {
            EXPECT_EQ(error, "larger than " + std::to_string(c.limit) + " bytes");
            EXPECT_EQ(bytes, "unchanged");
        }
    }
}

}  // namespace
