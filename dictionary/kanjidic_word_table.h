#pragma once
// The records of a KANJIDIC file held in memory with the words they hold, for whole-word queries
// that need no pass over the file: every blank-separated word of a record and every "{...}"
// meaning points at the records that hold it. A whole-word pattern (" word " or "{meaning}") can
// only occur in a record that holds that word, so the table finds every candidate; the caller
// still tests each one as a pass over the file would.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CKanjidicWordTable {
public:
    // Reads the file when the table holds another file or another state of it (size, time);
    // false, with the table emptied, when it cannot be read.
    bool Load(const std::string& path);
    // The records (EUC) that hold one of the patterns as matches says, in file order.
    std::vector<std::string> Find(const std::vector<std::string>& patterns,
                                  const std::function<bool(std::string_view)>& matches) const;
    std::size_t GetRecordCount() const { return m_records.size(); }

private:
    std::string m_path;
    std::uint64_t m_size = 0;
    std::timespec m_time{};
    std::vector<std::string> m_records;
    std::unordered_map<std::string, std::vector<std::uint32_t>> m_words;  // " word " / "{meaning}"
};
