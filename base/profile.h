#pragma once
// The profile port: the user's settings as integers and texts under a section and a key. Section
// and key names compare without regard to case. Every read and write of a setting goes through the
// process-wide profile; the program installs the file-backed one at start-up, tests use the
// in-memory one (which is also the default, so nothing reaches the user's files by accident).

#include <map>
#include <memory>
#include <string>

namespace tessra {

class IProfile {
public:
    virtual ~IProfile() = default;

    // The integer under section and key; the default when there is none or it is not a number.
    virtual int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) = 0;
    // The text under section and key (UTF-8); the default when there is none.
    virtual std::string GetProfileString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue = {}) = 0;
    // Store a value; false when it could not be written.
    virtual bool WriteProfileInt(const std::string& section, const std::string& key, int value) = 0;
    virtual bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// Settings held in memory for the life of the object.
class MemoryProfile final : public IProfile {
public:
    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) override;
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue = {}) override;
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) override;
    bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) override;

private:
    struct NoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, std::string, NoCaseLess> m_values;  // "section/key" -> value
};

// The process-wide profile; an empty in-memory profile until another is installed.
IProfile& Profile();
// Installs a profile for the process; null restores a fresh in-memory profile.
void InstallProfile(std::shared_ptr<IProfile> profile);

}  // namespace tessra
