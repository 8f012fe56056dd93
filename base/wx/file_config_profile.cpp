/*
 * Keeps settings as section and key pairs in one local wxFileConfig file. Both constructors end in
 * OpenConfig, which prepares the folder before the config is made. Reads fall back to the caller's
 * default, while writes report success only once the value has also been flushed to disk.
 */
#include "base/wx/file_config_profile.h"

#include "base/wx/utf8_string.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <limits>

namespace tessra {
namespace {

const wxString kVendorName = wxS("Vrolmkstnbr");
const wxString kAppName = wxS("ZefTools");

wxString Utf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

wxString EntryPath(const std::string& section, const std::string& key)
{
    // The leading slash makes the path absolute, so the config's current group plays no part:
    // section "View" and key "Zoom" give "/View/Zoom".
    return wxS("/") + Utf8(section) + wxS("/") + Utf8(key);
}

std::unique_ptr<wxFileConfig> OpenConfig(const wxString& path)
{
    // Creates missing parent folders as well; without the folder a flush could not create the
    // file.
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The empty global file name and the local-only flag keep system-wide settings out.
    auto config = std::make_unique<wxFileConfig>(kAppName, kVendorName, path, wxString(), wxCONFIG_USE_LOCAL_FILE);
    // Values are written as they are: no environment-variable expansion, no escaping of backslashes
    // in Windows-style paths that a user copies in.
    config->SetExpandEnvVars(false);
    return config;
}

wxString DefaultPath()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    // Must come before the file name is asked for, because the layout decides the folder and the
    // form of the name.
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return wxFileConfig::GetLocalFileName(kAppName, wxCONFIG_USE_LOCAL_FILE);
}

}  // namespace

FileConfigProfile::FileConfigProfile() : FileConfigProfile(ToUtf8(DefaultPath())) {}

FileConfigProfile::FileConfigProfile(const std::string& path) : m_config(OpenConfig(Utf8(path))), m_path(path) {}

FileConfigProfile::~FileConfigProfile()
{
    m_config->Flush();
}

int FileConfigProfile::GetProfileInt(const std::string& section, const std::string& key, int defaultValue)
{
    long value = 0;
    if (!m_config->Read(EntryPath(section, key), &value)) return defaultValue;
    // Where long is 64 bits wide, a stored 3000000000 reads well but does not fit an int; the
    // default is returned instead of a truncated number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(value);
}

std::string FileConfigProfile::GetProfileString(const std::string& section, const std::string& key,
                                                const std::string& defaultValue)
{
    wxString value;
    if (!m_config->Read(EntryPath(section, key), &value)) return defaultValue;
    return ToUtf8(value);
}

bool FileConfigProfile::WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    return m_config->Write(EntryPath(section, key), static_cast<long>(value)) && m_config->Flush();
}

bool FileConfigProfile::WriteProfileString(const std::string& section, const std::string& key, const std::string& value)
{
    return m_config->Write(EntryPath(section, key), Utf8(value)) && m_config->Flush();
}

std::string FileConfigProfile::GetFilePath() const
{
    return m_path;
}

}  // namespace tessra
