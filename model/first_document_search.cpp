/*
 * Walks a folder tree depth first and collects document paths. A visit lists a folder, sorts its
 * names and takes them in turn: a sub-folder is searched at once, while a document is recorded and
 * ends its folder. The whole walk shares one entry budget, spent while listing; once it is gone, a
 * flag unwinds the recursion.
 */
#include "model/first_document_search.h"

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace {

enum class EntryKind { Other, Document, Folder };

class Search {
public:
    explicit Search(const FirstDocumentSearchLimits& limits) : m_limits(limits), m_entriesLeft(limits.maxEntries) {}

    void Visit(const std::string& folder, int depth)
    {
        std::vector<std::string> names;
        if (!ReadNames(folder, names)) return;
        // readdir promises no order; sorting by bytes makes the result repeatable.
        std::sort(names.begin(), names.end());
        // With folders a and c beside b.tsq, a is searched, b.tsq is recorded and c is not opened.
        for (const std::string& name : names) {
            const std::string path = Join(folder, name);
            switch (Kind(name, path)) {
            case EntryKind::Document:
                m_found.push_back(path);
                return;  // the folder's first document ends its search
            case EntryKind::Folder:
                // The start folder has depth 0, so with maxDepth 4 folders at depth 4 are still
                // listed, but not their sub-folders.
                if (depth < m_limits.maxDepth) Visit(path, depth + 1);
                if (m_exhausted) return;
                break;
            case EntryKind::Other: break;
            }
        }
    }

    std::vector<std::string> TakeFound() { return std::move(m_found); }

private:
    // The names of the folder's entries, except "." and ".."; false when the folder cannot be read.
    bool ReadNames(const std::string& folder, std::vector<std::string>& names)
    {
        DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
        if (dir == nullptr) return false;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            // The names read before the budget ran out are still sorted and tried, so this is no
            // failure.
            if (--m_entriesLeft < 0) {
                m_exhausted = true;
                break;
            }
            names.push_back(name);
        }
        ::closedir(dir);
        return true;
    }

    static std::string Join(const std::string& folder, const std::string& name)
    {
        if (folder.empty()) return name;
        return folder.back() == '/' ? folder + name : folder + "/" + name;
    }

    static EntryKind Kind(const std::string& name, const std::string& path)
    {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) return EntryKind::Other;  // a link is never followed
        if (S_ISREG(status.st_mode)) return IsDocumentFileName(name) ? EntryKind::Document : EntryKind::Other;
        // Only folders are skipped for a leading dot; a regular file ".a.tsq" counts as a
        // document.
        if (S_ISDIR(status.st_mode) && name.front() != '.') return EntryKind::Folder;
        return EntryKind::Other;
    }

    // A reference: the caller's limits must outlive the search.
    const FirstDocumentSearchLimits& m_limits;
    int m_entriesLeft;
    bool m_exhausted = false;
    std::vector<std::string> m_found;
};

}  // namespace

bool IsDocumentFileName(const std::string& name)
{
    static const std::string extension = ".tsq";
    // The strict comparison refuses a bare ".tsq" and keeps the subtraction from wrapping on
    // shorter names.
    return name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

std::vector<std::string> FindFirstDocuments(const std::string& folder, const FirstDocumentSearchLimits& limits)
{
    Search search(limits);
    search.Visit(folder, 0);
    return search.TakeFound();
}
