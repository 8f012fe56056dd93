/*
 * The constructor makes a uniquely named folder in the system's temporary directory; the
 * destructor deletes its tree and ignores errors.
 */
#pragma once
// A fresh folder under /tmp for the life of the object, removed with everything in it.

#include <filesystem>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace tessra::test {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessra-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real path only afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // Without owner rights on the folder, remove_all could not list or empty it.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace tessra::test
