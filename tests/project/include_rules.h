#pragma once
// The project's include rules: which folders the sources of each folder may include, as the build
// declares them (one line per folder, "FOLDER KIND: USED FOLDERS", KIND core or wx), and the floors
// of the subsystems, lowest first ("floors: base controls ..."). A folder may include itself and
// what the folders it uses may include, in turn; a GUI-free (core) folder never includes a wx
// folder; and a subsystem's folders use only lower floors (X/wx also its own core X).

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tessra::test {

class IncludeRules {
public:
    // Reads the table; a line that cannot be read is kept as a problem of the table.
    explicit IncludeRules(const std::string& table);

    // What is wrong with the table itself: unreadable lines, unknown folders, a use that does not
    // run to a lower floor, a GUI-free folder that uses a wx folder.
    std::vector<std::string> TableProblems() const;
    // Every include under the root that breaks the rules, as "FILE:LINE: ..." with the file
    // relative to the root. Scans the subsystem folders and tests/.
    std::vector<std::string> CheckTree(const std::filesystem::path& root) const;

private:
    struct Folder {
        bool wx = false;
        std::vector<std::string> uses;
    };

    // The folder whose rules govern the file (relative path), or empty when none does.
    std::string FolderOfFile(const std::filesystem::path& relative) const;
    // The folder that an include path names, or empty when it names none of the project's folders.
    std::string FolderOfInclude(const std::string& include) const;
    // The subsystem of a folder ("japanese/wx", "tests/japanese/wx": japanese).
    static std::string SubsystemOf(const std::string& folder);
    std::set<std::string> Reachable(const std::string& folder) const;
    std::vector<std::string> CheckFile(const std::filesystem::path& root, const std::filesystem::path& relative) const;

    std::vector<std::string> m_floors;
    std::map<std::string, Folder> m_folders;
    std::vector<std::string> m_tableProblems;
};

}  // namespace tessra::test
