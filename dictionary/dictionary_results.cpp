#include "dictionary/dictionary_results.h"

#include "dictionary/dict_file.h"

#include <functional>

namespace {

std::string EucToSjis(std::string text)
{
    CJString sjis = CJString(std::move(text), kEncodingEuc).ToSjis();
    return std::move(sjis.Text());
}

std::string SjisToEuc(std::string_view text)
{
    CJString euc = CJString(std::string(text), kEncodingSjis).ToEuc();
    return std::move(euc.Text());
}

}  // namespace

std::string_view DictionaryHit::Text(int column) const
{
    if (column < 0 || column >= kColumnCount) return {};
    return texts[column];
}

std::size_t CDictionaryResults::HitHash::operator()(std::uint32_t hit) const
{
    const DictionaryHit& h = (*hits)[hit];
    const std::hash<std::string_view> hash;
    std::size_t seed = hash(h.texts[DictionaryHit::kEntry]);
    for (int column : {DictionaryHit::kReading, DictionaryHit::kMeaning}) {
        seed ^= hash(h.texts[column]) + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
    }
    return seed;
}

bool CDictionaryResults::HitEqual::operator()(std::uint32_t a, std::uint32_t b) const
{
    const DictionaryHit& x = (*hits)[a];
    const DictionaryHit& y = (*hits)[b];
    return x.texts[DictionaryHit::kEntry] == y.texts[DictionaryHit::kEntry] &&
           x.texts[DictionaryHit::kReading] == y.texts[DictionaryHit::kReading] &&
           x.texts[DictionaryHit::kMeaning] == y.texts[DictionaryHit::kMeaning];
}

CDictionaryResults::CDictionaryResults() : m_known(0, HitHash{&m_hits}, HitEqual{&m_hits}) {}

CDictionaryResults::~CDictionaryResults() = default;

void CDictionaryResults::Clear()
{
    m_known.clear();
    m_rows.clear();
    m_hits.clear();
}

void CDictionaryResults::RunQuery(CEdictFile& reader, const CJString& query, bool analyze,
                                  const CDictionaryFilter& filter, IDictionarySearchListener* listener)
{
    Clear();
    const CJString euc = query.ToEuc();
    const int files = GetEdictFileCount();
    for (int n = 0; n < files; ++n) {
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
    hit.texts[DictionaryHit::kEntry] = EucToSjis(entry.GetAttr1());
    hit.texts[DictionaryHit::kReading] = EucToSjis(entry.GetAttr2());
    hit.texts[DictionaryHit::kMeaning] = EucToSjis(entry.GetAttr3());
    hit.texts[DictionaryHit::kType] = entry.GetWordType();
    hit.common = entry.IsCommon();
    const auto index = static_cast<std::uint32_t>(m_hits.size());
    m_hits.push_back(std::move(hit));
    if (!m_known.insert(index).second) {
        m_hits.pop_back();
        return false;
    }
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
        if (i == 0 || percent != shownPercent) {
            if (progress.PumpMessages()) {
                stopped = true;
                break;
            }
            progress.SetPos(percent);
            shownPercent = percent;
        }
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

void CDictionaryResults::ToFilterEntry(const DictionaryHit& hit, CStackEntry& entry)
{
    entry.SetAttr1(SjisToEuc(hit.texts[DictionaryHit::kEntry]));
    entry.SetAttr2(SjisToEuc(hit.texts[DictionaryHit::kReading]));
    entry.SetAttr3(SjisToEuc(hit.texts[DictionaryHit::kMeaning]));
    entry.SetWordType(hit.texts[DictionaryHit::kType]);
    entry.SetCommon(hit.common);
}
