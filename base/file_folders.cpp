/*
 * Remembers one folder per kind of file in the profile and checks on reading that it still exists,
 * so a folder deleted since then gives way to the fallback.
 */
#include "base/file_folders.h"

#include "base/profile.h"

#include <filesystem>
#include <system_error>

namespace tessra {
namespace {

constexpr char kSection[] = "Folders";

}  // namespace

std::string LastUsedFolder(const std::string& kind, const std::string& fallback)
{
    if (kind.empty()) return fallback;
    const std::string folder = Profile().GetProfileString(kSection, kind);
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return fallback;
    return folder;
}

void KeepLastUsedFolder(const std::string& kind, const std::string& chosenPath)
{
    if (kind.empty()) return;
    const std::filesystem::path path(chosenPath);
    // A relative path would mean another folder once the current directory changes.
    if (!path.is_absolute() || !path.has_parent_path()) return;
    Profile().WriteProfileString(kSection, kind, path.parent_path().string());
}

}  // namespace tessra
