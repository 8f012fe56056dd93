/*
 * Keeps the dictionary's record lines in memory with an index from each delimited word or braced
 * meaning to the records holding it. Load has to succeed before Find and rebuilds the index only
 * when the path, size or modification time differs. Find uses the index just to narrow the
 * candidates; the caller's predicate decides which of them are returned.
 */
#include "dictionary/kanjidic_word_table.h"

#include "dictionary/kanjidic_record.h"
#include "dictionary/line_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The key a pattern is found under; empty when it is no whole word (it is then looked for in
// every record).
std::string KeyOf(const std::string& pattern)
{
    // The shortest key is one byte between two delimiters. A pattern with a delimiter inside spans
    // several words, and no single entry stands for it.
    if (pattern.size() < 3) return {};
    const std::string_view inner(pattern.data() + 1, pattern.size() - 2);
    if (pattern.front() == ' ' && pattern.back() == ' ' && inner.find(' ') == std::string_view::npos) return pattern;
    if (pattern.front() == '{' && pattern.back() == '}' && inner.find_first_of("{}") == std::string_view::npos) return pattern;
    return {};
}

}  // namespace

bool CKanjidicWordTable::Load(const std::string& path)
{
    std::string error;
    const std::unique_ptr<std::FILE, FileCloser> file = OpenLineFile(path, error);
    // The status is taken from the open file, not from the path, so the size and time compared
    // belong to the very file that is read below.
    struct stat status {};
    if (!file || ::fstat(::fileno(file.get()), &status) != 0) {
        *this = CKanjidicWordTable();
        return false;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (path == m_path && size == m_size && status.st_mtim.tv_sec == m_time.tv_sec && status.st_mtim.tv_nsec == m_time.tv_nsec) {
        return true;
    }
    *this = CKanjidicWordTable();
    std::string line;
    while (ReadWholeLine(file.get(), line)) {
        // As the query pass: only records are found.
        if (!BeginsWithKanjiAndBlank(line)) continue;
        const auto index = static_cast<std::uint32_t>(m_records.size());
        const auto add = [&](std::string key) {
            std::vector<std::uint32_t>& records = m_words[std::move(key)];
            // Records are added in ascending order, so looking at the last entry is enough to list
            // a record once when it repeats a word.
            if (records.empty() || records.back() != index) records.push_back(index);
        };
        for (std::size_t start = 0; start < line.size();) {
            const std::size_t end = std::min(line.find(' ', start), line.size());
            // The key gets both blanks even for the first and last word of a line, where the text
            // itself lacks one; the predicate in Find turns such candidates down.
            if (end > start) add(" " + line.substr(start, end - start) + " ");
            start = end + 1;
        }
        for (std::size_t open = line.find('{'); open != std::string::npos; open = line.find('{', open + 1)) {
            const std::size_t close = line.find('}', open + 1);
            if (close == std::string::npos) break;
            add(line.substr(open, close - open + 1));
        }
        m_records.push_back(std::move(line));
        line = std::string();
    }
    m_path = path;
    m_size = size;
    m_time = status.st_mtim;
    return true;
}

std::vector<std::string> CKanjidicWordTable::Find(const std::vector<std::string>& patterns,
                                                  const std::function<bool(std::string_view)>& matches) const
{
    std::vector<std::uint32_t> candidates;
    for (const std::string& pattern : patterns) {
        const std::string key = KeyOf(pattern);
        if (key.empty()) {
            // One pattern without a key makes every record a candidate, which covers the other
            // patterns too.
            candidates.resize(m_records.size());
            for (std::uint32_t i = 0; i < candidates.size(); ++i) candidates[i] = i;
            break;
        }
        const auto found = m_words.find(key);
        if (found != m_words.end()) candidates.insert(candidates.end(), found->second.begin(), found->second.end());
    }
    // Sorted indexes restore file order, and a record found under several patterns is returned
    // once.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<std::string> records;
    for (const std::uint32_t i : candidates) {
        if (matches(m_records[i])) records.push_back(m_records[i]);
    }
    return records;
}
