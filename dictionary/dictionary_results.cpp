/*
 * Collects the hits of a query, drops repeats and keeps the numbers of the hits to show. RunQuery
 * feeds each entry found to AddFoundEntry, which stores it in Shift-JIS, checks it against the
 * known hits and may add a row. ApplyFilter later rebuilds the rows from the stored hits, turning
 * their texts back to EUC for the filter. Rows and known slots both refer to hits by their number
 * in m_hits, so the three must be cleared together.
 */
#include "dictionary/dictionary_results.h"

#include "base/task_pump.h"
#include "dictionary/dict_file.h"

#include <algorithm>
#include <functional>

namespace {

std::string EucToSjis(std::string_view text)
{
    // ASCII reads the same in both (most meanings are English).
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(text);
    }
    CJString sjis = CJString(std::string(text), kEncodingEuc).ToSjis();
    return std::move(sjis.Text());
}

std::string SjisToEuc(std::string_view text)
{
    CJString euc = CJString(std::string(text), kEncodingSjis).ToEuc();
    return std::move(euc.Text());
}

}  // namespace

// The view points into the hit's own string and must not be used after the hit is dropped or
// cleared.
std::string_view DictionaryHit::Text(int column) const
{
    if (column < 0 || column >= kColumnCount) return {};
    return texts[column];
}

void CDictionaryResults::HitList::push_back(DictionaryHit hit)
{
    // Hit 255 is the last of block 0 and hit 256 opens block 1. Reserving the full block up front
    // means its vector never reallocates. After clear() the old blocks are still there and are
    // filled again.
    const std::size_t block = m_size / kBlockHits;
    if (block == m_blocks.size()) m_blocks.emplace_back().reserve(kBlockHits);
    m_blocks[block].push_back(std::move(hit));
    ++m_size;
}

void CDictionaryResults::HitList::pop_back()
{
    // Counting down first gives the number of the last hit: with 257 hits it is 256, in block 1.
    // The list must not be empty.
    --m_size;
    m_blocks[m_size / kBlockHits].pop_back();
}

void CDictionaryResults::HitList::clear()
{
    for (std::vector<DictionaryHit>& block : m_blocks) block.clear();
    m_size = 0;
}

// Type and common flag stay out because AddKnown does not compare them either; hits it treats as
// equal must hash alike. The mixing depends on order, so entry and reading are not
// interchangeable.
std::uint32_t CDictionaryResults::HashOf(const DictionaryHit& hit)
{
    const std::hash<std::string_view> hash;
    std::uint64_t seed = hash(hit.texts[DictionaryHit::kEntry]);
    for (int column : {DictionaryHit::kReading, DictionaryHit::kMeaning}) {
        seed ^= hash(hit.texts[column]) + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
    }
    return static_cast<std::uint32_t>(seed ^ (seed >> 32));
}

// The hit must already be in m_hits, since its texts are read through its number. When the result
// is false no slot refers to it, so the caller can remove it again.
bool CDictionaryResults::AddKnown(std::uint32_t hit)
{
    // Keeps at least half the slots free, so the probe below always meets an empty one and ends.
    // With 64 slots, the 33rd hit makes 66 > 64 and doubles the table.
    if (2 * (m_knownCount + 1) > m_known.size()) GrowKnown();
    const DictionaryHit& added = m_hits[hit];
    const std::uint32_t hash = HashOf(added);
    const std::size_t mask = m_known.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        KnownSlot& slot = m_known[i];
        if (slot.hit == KnownSlot::kNone) {
            slot = {hash, hit};
            ++m_knownCount;
            return true;
        }
        // Different hashes prove different texts; equal ones may be chance, so the texts decide.
        if (slot.hash != hash) continue;
        const DictionaryHit& kept = m_hits[slot.hit];
        if (kept.texts[DictionaryHit::kEntry] == added.texts[DictionaryHit::kEntry] &&
            kept.texts[DictionaryHit::kReading] == added.texts[DictionaryHit::kReading] &&
            kept.texts[DictionaryHit::kMeaning] == added.texts[DictionaryHit::kMeaning]) {
            return false;
        }
    }
}

void CDictionaryResults::GrowKnown()
{
    // Sizes run 64, 128, 256 and so on; the masks need a power of two. After the swap, old holds
    // the filled slots and m_known the empty table.
    std::vector<KnownSlot> old(std::max<std::size_t>(64, 2 * m_known.size()));
    old.swap(m_known);
    const std::size_t mask = m_known.size() - 1;
    for (const KnownSlot& slot : old) {
        if (slot.hit == KnownSlot::kNone) continue;
        // The stored hash is enough to place a slot anew: hash 70 sat at 6 of 64 and goes to 70 of
        // 128. The hits are known to differ, so no texts are compared.
        std::size_t i = slot.hash & mask;
        while (m_known[i].hit != KnownSlot::kNone) i = (i + 1) & mask;
        m_known[i] = slot;
    }
}

CDictionaryResults::CDictionaryResults() = default;

CDictionaryResults::~CDictionaryResults() = default;

void CDictionaryResults::Clear()
{
    m_known.clear();
    m_knownCount = 0;
    m_rows.clear();
    m_hits.clear();
}

void CDictionaryResults::RunQuery(CEdictFile& reader, const CJString& query, bool analyze,
                                  const CDictionaryFilter& filter, IDictionarySearchListener* listener)
{
    Clear();
    const CJString euc = query.ToEuc();
    const int files = GetEdictFileCount();
    // Once the program asks the tasks to stop (it is ending), no further file is opened: its
    // messages and its window would come for nothing.
    for (int n = 0; n < files && !tessra::IsTaskStopRequested(); ++n) {
        // A file that does not open is skipped before the listener hears of it, so its true and
        // false calls come in pairs.
        if (!reader.Open(euc, n, analyze ? 1 : 0)) continue;
        if (listener != nullptr) listener->SearchRunning(true);
        while (const std::unique_ptr<CStackEntry> entry = reader.Search()) {
            AddFoundEntry(*entry, analyze, filter);
        }
        reader.Close();
        if (listener != nullptr) listener->SearchRunning(false);
    }
}

bool CDictionaryResults::AddFoundEntry(const CStackEntry& entry, bool analyze, const CDictionaryFilter& filter)
{
    DictionaryHit hit;
    hit.texts[DictionaryHit::kEntry] = EucToSjis(entry.ViewAttribute(0));
    hit.texts[DictionaryHit::kReading] = EucToSjis(entry.ViewAttribute(1));
    hit.texts[DictionaryHit::kMeaning] = EucToSjis(entry.ViewAttribute(2));
    hit.texts[DictionaryHit::kType] = entry.GetWordType();
    hit.common = entry.IsCommon();
    const auto index = static_cast<std::uint32_t>(m_hits.size());
    // Stored before the test because AddKnown compares through the number, and taken back if it is
    // a repeat.
    m_hits.push_back(std::move(hit));
    if (!AddKnown(index)) {
        m_hits.pop_back();
        return false;
    }
    // The filter gets the reader's own EUC entry, so nothing is converted back. The result is true
    // for a kept hit even when it makes no row.
    if (analyze || filter.PassesFilter(entry)) m_rows.push_back(index);
    return true;
}

bool CDictionaryResults::ApplyFilter(const CDictionaryFilter& filter, tessra::IProgress& progress)
{
    m_rows.clear();
    progress.SetMode(tessra::IProgress::kBarMode);
    progress.CreateModeless(true);
    bool stopped = false;
    CStackEntry entry;
    int shownPercent = 0;
    for (std::size_t i = 0; i < m_hits.size(); ++i) {
        // Asked once a percent: asking dispatches the waiting events, which costs more than a test.
        const int percent = static_cast<int>(i * 100 / m_hits.size());
        // With 250 hits the percent first changes at hit 3 (300 / 250 = 1). Events handled during
        // the pump see only the rows rebuilt so far.
        if (i == 0 || percent != shownPercent) {
            if (progress.PumpMessages()) {
                stopped = true;
                break;
            }
            progress.SetPos(percent);
            shownPercent = percent;
        }
        // One entry serves the whole walk, as each call overwrites every field that the filter
        // reads.
        ToFilterEntry(m_hits[i], entry);
        if (filter.PassesFilter(entry)) m_rows.push_back(static_cast<std::uint32_t>(i));
    }
    if (!stopped) progress.SetPos(100);
    progress.Close();
    return !stopped;
}

std::string CDictionaryResults::Title() const
{
    return "Dictionary (" + std::to_string(m_rows.size()) + " of " + std::to_string(m_hits.size()) + ")";
}

// Reverses the conversion of AddFoundEntry, because the filter's offsets and kana and kanji tests
// work on EUC bytes.
void CDictionaryResults::ToFilterEntry(const DictionaryHit& hit, CStackEntry& entry)
{
    entry.SetAttr1(SjisToEuc(hit.texts[DictionaryHit::kEntry]));
    entry.SetAttr2(SjisToEuc(hit.texts[DictionaryHit::kReading]));
    entry.SetAttr3(SjisToEuc(hit.texts[DictionaryHit::kMeaning]));
    entry.SetWordType(hit.texts[DictionaryHit::kType]);
    entry.SetCommon(hit.common);
}
