#pragma once
// A file mapped read-only into memory, for the dictionary's index search, which reads the index
// and the lines it points to at scattered places without a read call for each.

#include <cstddef>
#include <string_view>

class CMappedFile {
public:
    CMappedFile() = default;
    ~CMappedFile() { Unmap(); }
    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;

    // Maps the first size bytes of an open file (the caller keeps or closes fd). False when the
    // mapping fails; an empty size maps nothing and succeeds.
    bool Map(int fd, std::size_t size);
    void Unmap();
    std::string_view GetBytes() const { return {m_data, m_size}; }

private:
    const char* m_data = nullptr;
    std::size_t m_size = 0;
};
