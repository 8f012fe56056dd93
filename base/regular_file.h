#pragma once
// The open that every reader of files shares: only a regular file is kept open, and the open never
// waits. A FIFO named like a file would block an ordinary open until something writes to it (for
// ever, as a rule), and a device such as /dev/zero or /dev/urandom never ends; both are refused
// before a byte is read, as are folders and sockets.

#include <cstdint>
#include <string>

namespace tessra {

class RegularFile {
public:
    // Opens the file at path for reading (the descriptor reads as usual once it is kept).
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // The open descriptor; -1 when the file was refused.
    int Descriptor() const { return m_fd; }
    // Hands the descriptor over to the caller, who closes it; the object holds none afterwards.
    int Release();
    // The size the file had when it was opened.
    std::uint64_t Size() const { return m_size; }

    // Why the file was refused: "not a regular file", or the system's text such as "No such file
    // or directory", "Permission denied" or "Is a directory". Empty while it is open.
    const std::string& Error() const { return m_error; }
    // Nothing is at the path (no such file, or a part of the path is no folder).
    bool IsMissing() const { return m_missing; }
    // Something that opens but is no regular file stands at the path (a folder, a FIFO, a device):
    // refused for what it is.
    bool IsNoFile() const { return m_noFile; }

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
    std::string m_error;
    bool m_missing = false;
    bool m_noFile = false;
};

}  // namespace tessra
