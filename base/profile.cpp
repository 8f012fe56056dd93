/*
 * Holds settings as text under a joined section and key; integers are written as decimal text and
 * scanned again on reading, so both kinds share one map. The process-wide profile lives in a
 * function-local static, made on first use, which InstallProfile replaces.
 */
#include "base/profile.h"

#include "base/classic_scan.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace tessra {
namespace {

std::string Path(const std::string& section, const std::string& key)
{
    return section + '/' + key;
}

std::shared_ptr<IProfile>& InstalledProfile()
{
    static std::shared_ptr<IProfile> profile = std::make_shared<MemoryProfile>();
    return profile;
}

}  // namespace

bool MemoryProfile::NoCaseLess::operator()(const std::string& a, const std::string& b) const
{
    // "Folders/Import" and "folders/IMPORT" compare as equal and share one entry. The cast matters
    // because tolower is undefined for the negative values that bytes above 0x7F have where char
    // is signed.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

int MemoryProfile::GetProfileInt(const std::string& section, const std::string& key, int defaultValue)
{
    const auto it = m_values.find(Path(section, key));
    if (it == m_values.end()) return defaultValue;
    const auto value = ScanInteger(it->second);
    // A number that int can't hold, such as 3000000000 with a 32-bit int, yields the default
    // instead of a wrapped value.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*value);
}

std::string MemoryProfile::GetProfileString(const std::string& section, const std::string& key,
                                            const std::string& defaultValue)
{
    const auto it = m_values.find(Path(section, key));
    return it == m_values.end() ? defaultValue : it->second;
}

bool MemoryProfile::WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    return WriteProfileString(section, key, std::to_string(value));
}

bool MemoryProfile::WriteProfileString(const std::string& section, const std::string& key, const std::string& value)
{
    m_values[Path(section, key)] = value;
    return true;
}

IProfile& Profile()
{
    return *InstalledProfile();
}

void InstallProfile(std::shared_ptr<IProfile> profile)
{
    // The static gives up its share of the old profile here, so a reference taken earlier from
    // Profile() stays valid only while another owner keeps that object.
    InstalledProfile() = profile ? std::move(profile) : std::make_shared<MemoryProfile>();
}

}  // namespace tessra
