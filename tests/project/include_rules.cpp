/*
 * Checks the quoted includes of a source tree against a table of permitted folder uses and returns
 * the problems as text. The constructor parses the table once into the floors and a map of
 * folders, and the const checks work on these. One check looks at the table alone. The other
 * collects the source files, maps each file and its includes to folder names, and compares them
 * with the folders reachable through the table's uses.
 */
#include "tests/project/include_rules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace tessra::test {

namespace {

// Splits at runs of whitespace. Blank text gives an empty list, so a rule with nothing after its
// colon declares a folder that uses no other.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool IsSource(const std::filesystem::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp";
}

}  // namespace

IncludeRules::IncludeRules(const std::string& table)
{
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const std::size_t colon = line.find(':');
        // Without a colon, find gives npos and substr(0, npos) is the whole line, so this is valid
        // before the test below rejects the line. The later colon + 1 is reached only when there
        // is a colon.
        const std::vector<std::string> head = Words(line.substr(0, colon));
        if (colon == std::string::npos || head.empty()) {
            m_tableProblems.push_back("unreadable rule \"" + line + "\"");
        } else if (head == std::vector<std::string>{"floors"}) {
            m_floors = Words(line.substr(colon + 1));
        } else if (head.size() == 2 && (head[1] == "core" || head[1] == "wx")) {
            // "japanese/wx wx: base japanese" becomes the folder "japanese/wx" with wx true and
            // the uses base and japanese. A second line for the same folder replaces the first.
            m_folders[head[0]] = Folder{head[1] == "wx", Words(line.substr(colon + 1))};
        } else {
            m_tableProblems.push_back("unreadable rule \"" + line + "\"");
        }
    }
}

std::string IncludeRules::SubsystemOf(const std::string& folder)
{
    std::string rest = folder.rfind("tests/", 0) == 0 ? folder.substr(6) : folder;
    // Without a slash, find gives npos and the whole name is kept, so "base" stays "base".
    return rest.substr(0, rest.find('/'));
}

std::vector<std::string> IncludeRules::TableProblems() const
{
    std::vector<std::string> problems = m_tableProblems;
    // Gives the position in the floors, or their count for a name that is not listed. With the
    // floors base, controls and model, model using base compares 0 >= 2 and passes, while base
    // using model compares 2 >= 0 and is reported. Using an unlisted subsystem is therefore
    // reported too.
    const auto floorOf = [this](const std::string& subsystem) {
        return std::find(m_floors.begin(), m_floors.end(), subsystem) - m_floors.begin();
    };
    for (const auto& [name, folder] : m_folders) {
        for (const std::string& use : folder.uses) {
            const auto used = m_folders.find(use);
            if (used == m_folders.end()) {
                problems.push_back(name + " uses " + use + ", which is no folder of the project");
                continue;
            }
            // Stands before the exemption for tests, so GUI-free test folders are held to it as
            // well. It does not end the pass: a core folder that uses its own wx folder also gets
            // the floor problem.
            if (!folder.wx && used->second.wx) problems.push_back(name + " is GUI-free but uses the wx folder " + use);
            // The tests link what they test, wherever it stands; the product builds only downward.
            if (name.rfind("tests/", 0) == 0) continue;
            // X/wx and X stand on the same floor and would fail the comparison below. The
            // exception works one way only, from wx to core.
            const bool ownCore = SubsystemOf(use) == SubsystemOf(name) && folder.wx && !used->second.wx;
            if (!ownCore && floorOf(SubsystemOf(use)) >= floorOf(SubsystemOf(name))) {
                problems.push_back(name + " uses " + use + ", which is not on a lower floor");
            }
        }
    }
    return problems;
}

// Walks the uses with a stack of open folders. A folder is pushed only when it is new to the set,
// so circular uses come to an end. The start is in the set, which lets a folder include itself.
std::set<std::string> IncludeRules::Reachable(const std::string& start) const
{
    std::set<std::string> reached{start};
    std::vector<std::string> open{start};
    while (!open.empty()) {
        // The lookup has to come before pop_back, which destroys the string it uses.
        const auto folder = m_folders.find(open.back());
        open.pop_back();
        if (folder == m_folders.end()) continue;
        for (const std::string& use : folder->second.uses) {
            if (reached.insert(use).second) open.push_back(use);
        }
    }
    return reached;
}

std::string IncludeRules::FolderOfInclude(const std::string& include) const
{
    const std::size_t slash = include.find('/');
    if (slash == std::string::npos) return {};
    const std::string subsystem = include.substr(0, slash);
    if (std::find(m_floors.begin(), m_floors.end(), subsystem) == m_floors.end()) return {};
    // "model/wx/a.h" gives "model/wx", but "model/wxa.h" gives "model", because the slash after wx
    // is compared too.
    return include.compare(slash, 4, "/wx/") == 0 ? subsystem + "/wx" : subsystem;
}

// "tests/model/wx/a.cpp" belongs to "tests/model/wx". A test folder not named after a floor is
// taken whole, so "tests/support/wx/a.h" belongs to "tests/support". A file directly in the root
// or in tests/ gets an empty name.
std::string IncludeRules::FolderOfFile(const std::filesystem::path& relative) const
{
    std::vector<std::string> parts;
    for (const auto& part : relative.parent_path()) parts.push_back(part.string());
    std::string folder;
    std::size_t at = 0;
    if (!parts.empty() && parts[0] == "tests") {
        if (parts.size() < 2) return {};
        folder = "tests/";
        at = 1;
        if (std::find(m_floors.begin(), m_floors.end(), parts[1]) == m_floors.end()) return folder + parts[1];
    }
    if (parts.size() <= at) return {};
    folder += parts[at];
    if (parts.size() > at + 1 && parts[at + 1] == "wx") folder += "/wx";
    return folder;
}

std::vector<std::string> IncludeRules::CheckFile(const std::filesystem::path& root,
                                                 const std::filesystem::path& relative) const
{
    // The first group captures the path; includes in angle brackets do not match. The backslash
    // before the last quote is needed, since a bracket followed directly by a quote would end the
    // raw string there.
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> problems;
    const std::string folder = FolderOfFile(relative);
    const auto rules = m_folders.find(folder);
    // A file whose folder name came back empty ends here too, as the table cannot hold an empty
    // name.
    if (rules == m_folders.end()) {
        problems.push_back(relative.string() + ": the folder " + folder + " declares no dependencies");
        return problems;
    }
    const std::set<std::string> allowed = Reachable(folder);
    std::ifstream in(root / relative);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string include = match[1];
        const std::string target = FolderOfInclude(include);
        if (target.empty()) continue;
        const std::string where = relative.string() + ":" + std::to_string(number) + ": ";
        // Tested before the permitted set, because a wx folder can be reachable through the table
        // and is still forbidden to a GUI-free folder.
        if (!rules->second.wx && target.ends_with("/wx")) {
            problems.push_back(where + "the GUI-free folder " + folder + " includes the wx folder (" + include + ")");
        } else if (!allowed.contains(target)) {
            problems.push_back(where + folder + " includes " + include + ", but does not declare " + target);
        }
    }
    return problems;
}

std::vector<std::string> IncludeRules::CheckTree(const std::filesystem::path& root) const
{
    std::vector<std::filesystem::path> files;
    std::vector<std::string> tops = m_floors;
    tops.push_back("tests");
    for (const std::string& top : tops) {
        // A floor may have no folder under this root, and the iterator below would throw on a
        // missing one.
        if (!std::filesystem::is_directory(root / top)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            if (entry.is_regular_file() && IsSource(entry.path())) {
                files.push_back(std::filesystem::relative(entry.path(), root));
            }
        }
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> problems;
    for (const auto& file : files) {
        std::vector<std::string> found = CheckFile(root, file);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

}  // namespace tessra::test
