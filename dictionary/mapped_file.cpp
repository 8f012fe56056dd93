/*
 * Holds at most one read-only mapping, which Map replaces and Unmap gives back.
 */
#include "dictionary/mapped_file.h"

#include <sys/mman.h>

bool CMappedFile::Map(int fd, std::size_t size)
{
    Unmap();
    if (size == 0) return true;
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED) return false;
    // Set only after success, so a failed Map leaves the object empty.
    m_data = static_cast<const char*>(data);
    m_size = size;
    return true;
}

void CMappedFile::Unmap()
{
    if (m_data != nullptr) ::munmap(const_cast<char*>(m_data), m_size);
    m_data = nullptr;
    m_size = 0;
}
