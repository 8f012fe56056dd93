#pragma once
// The profile kept in a wxFileConfig file: the program's settings under the user's configuration
// folder (XDG layout, ~/.config/ZefTools.conf), vendor "Vrolmkstnbr", application "ZefTools".
// Texts are stored as UTF-8; every write is flushed at once, so that nothing waits for the exit.

#include "base/profile.h"

#include <memory>
#include <string>

class wxFileConfig;

namespace tessra {

class FileConfigProfile final : public IProfile {
public:
    // The user's profile file. The configuration folder is created when it is missing.
    FileConfigProfile();
    // A profile in the given file (tests, portable use).
    explicit FileConfigProfile(const std::string& path);
    ~FileConfigProfile() override;
    FileConfigProfile(const FileConfigProfile&) = delete;
    FileConfigProfile& operator=(const FileConfigProfile&) = delete;

    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) override;
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue = {}) override;
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) override;
    bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) override;

    // The file that holds the settings.
    std::string GetFilePath() const;

private:
    std::unique_ptr<wxFileConfig> m_config;
    std::string m_path;
};

}  // namespace tessra
