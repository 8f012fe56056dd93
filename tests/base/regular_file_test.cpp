// The guarded open that every reader of files shares: only regular files stay open, the open never
// waits, and the reason of a refusal tells a missing file from something of another kind.

#include "base/regular_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unblocked_fifo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening UNIX socket at the path, closed with the object.
class SocketFile {
public:
    // Binding is what makes the file appear at the path; the descriptor is held for as long as the
    // object lives.
    explicit SocketFile(const std::string& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // copy() adds no terminating null. The structure is zeroed and its last byte is left out
        // of the copy, so the path stays terminated.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~SocketFile() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

private:
    int m_fd;
};

TEST(RegularFile, KeepsRegularFilesOpenAndRefusesEverythingElseAtOnce)
{
    tessra::test::TempFolder folder;
    const std::string words = folder.File("words");
    std::ofstream(words, std::ios::binary) << "abc\n";
    const std::string link = folder.File("link");
    std::filesystem::create_symlink(words, link);
    const tessra::test::UnblockedFifo fifo(folder.File("fifo"));
    const SocketFile socket(folder.File("socket"));

    // The two flags exclude each other here, and the socket has neither: its open fails with a
    // system error although something stands at the path. A path below a regular file counts as
    // missing, like an empty one, while a directory counts as something of another kind. The link
    // passes because its target is a regular file.
    const struct {
        std::string path;
        std::string error;  // empty: open
        bool missing = false;
        bool noFile = false;  // refused for what stands there
    } cases[] = {
        {words, ""},
        {link, ""},
        {fifo.Path(), "not a regular file", false, true},
        {"/dev/zero", "not a regular file", false, true},
        {"/dev/urandom", "not a regular file", false, true},
        {"/dev/null", "not a regular file", false, true},
        {folder.File("socket"), "No such device or address"},
        {folder.Path().string(), "Is a directory", false, true},
        {folder.File("missing"), "No such file or directory", true},
        {words + "/below", "Not a directory", true},
        {"", "No such file or directory", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The object is built inside the timed lambda, since the constructor does the opening, but
        // has to outlive it for the checks below.
        std::optional<tessra::RegularFile> opened;
        EXPECT_TRUE(tessra::test::ReturnsAtOnce([&] { opened.emplace(c.path); }));
        tessra::RegularFile& file = *opened;
        EXPECT_EQ(file.IsOpen(), c.error.empty());
        EXPECT_EQ(file.Error(), c.error);
        EXPECT_EQ(file.IsMissing(), c.missing);
        EXPECT_EQ(file.IsNoFile(), c.noFile);
        if (!file.IsOpen()) {
            EXPECT_EQ(file.Descriptor(), -1);
            continue;
        }
        EXPECT_EQ(file.Size(), 4u);
        // The buffer is larger than the file, so a result of 4 shows that the read began at the
        // start and got all of "abc\n".
        char bytes[8] = {};
        EXPECT_EQ(::read(file.Descriptor(), bytes, sizeof bytes), 4);
        // Handed over, the descriptor is the caller's to close.
        const int fd = file.Release();
        EXPECT_EQ(file.Descriptor(), -1);
        // Closing succeeds only if Release() left the descriptor open; the object must not close
        // it again later, when the number may belong to another file.
        EXPECT_EQ(::close(fd), 0);
    }
}

TEST(RegularFile, AFileWithoutReadPermissionIsRefused)
{
    // The permission bits do not stop root, so the open would succeed and the expectations below
    // would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    tessra::test::TempFolder folder;
    const std::string secret = folder.File("secret");
    std::ofstream(secret) << "x";
    std::filesystem::permissions(secret, std::filesystem::perms::none);
    const tessra::RegularFile file(secret);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Error(), "Permission denied");
    // A file that exists but may not be read must not be reported as missing.
    EXPECT_FALSE(file.IsMissing());
}

}  // namespace
