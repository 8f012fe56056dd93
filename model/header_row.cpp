/*
 * Lays out a row with a legend and a selectable header per level, and ties those headers to the
 * file's selection in both directions. Selecting or deselecting a header passes the change to the
 * file; SyncLevelHeader brings a header into line with what the file reports. While the row has no
 * document, neither direction does anything.
 */
#include "model/header_row.h"

#include "model/stack_file.h"

namespace {

constexpr int kHeaderBoxHeight = 44;
constexpr int kHeaderExtraWidth = 30;
constexpr int kHeaderButtonsTop = 30;
constexpr int kLegendTop = 5;
constexpr int kLegendHeight = 23;

int HeaderRowWidth()
{
    // One column more than there are levels: column 0 holds the main button.
    return (CLessonRow::kLevels + 1) * (CLessonRow::kBoxWidth + CLessonRow::kGap) + CLessonRow::kGap +
           CLessonRow::kExtra + kHeaderExtraWidth;
}

}  // namespace

class CHeaderRow::LevelHeader : public CSelectable {
public:
    // The row owns its headers, so the reference stays valid for a header's whole life.
    LevelHeader(CHeaderRow& row, int level) : CSelectable(kGroupLevelHeader), m_row(row), m_level(level) {}

    void SyncState()
    {
        CStackFile* file = m_row.GetDocument();
        if (file == nullptr) return;
        // Without lessons no level counts as selected.
        const bool all = !file->GetLessons().empty() && file->IsLevelSelected(m_level);
        // Acts only on a difference, so a header that already agrees with the file is left alone.
        if (IsSelected() && !all) MarkUnselected();
        else if (!IsSelected() && all) AddToSelection();
    }

protected:
    void OnSelected() override
    {
        if (CStackFile* file = m_row.GetDocument()) file->SelectLevel(m_level);
    }
    void OnDeselected() override
    {
        if (CStackFile* file = m_row.GetDocument()) file->DeselectLevel(m_level);
    }

private:
    CHeaderRow& m_row;
    int m_level;
};

CHeaderRow::CHeaderRow(CColorModeParameter* colorModes)
    : CLessonRow(CSelectable::kGroupFile, kHeaderBoxHeight, HeaderRowWidth()), m_colorModes(colorModes)
{
    for (int level = 1; level <= kLevels; ++level) {
        m_levelHeaders[static_cast<std::size_t>(level - 1)] = std::make_unique<LevelHeader>(*this, level);
    }
}

// Defaulted here because destroying the owned headers needs the complete LevelHeader type.
CHeaderRow::~CHeaderRow() = default;

std::string CHeaderRow::GetLevelLabel(int level)
{
    // Indexed by level - 1, so there must be a label for each of the kLevels levels.
    static const char* const kLabels[] = {"1 unknown", "2 bad", "3 neutral", "4 good", "5 known"};
    return level >= 1 && level <= kLevels ? kLabels[level - 1] : std::string();
}

CSelectable& CHeaderRow::GetLevelHeader(int level)
{
    // A level outside the range throws: level 0 wraps to a huge index, which at() refuses.
    // SyncLevelHeader ignores such levels instead.
    return *m_levelHeaders.at(static_cast<std::size_t>(level - 1));
}

const CSelectable& CHeaderRow::GetLevelHeader(int level) const
{
    return *m_levelHeaders.at(static_cast<std::size_t>(level - 1));
}

void CHeaderRow::SyncLevelHeader(int level)
{
    if (level >= 1 && level <= kLevels) m_levelHeaders[static_cast<std::size_t>(level - 1)]->SyncState();
}

void CHeaderRow::SelectLesson()
{
    for (const auto& header : m_levelHeaders) header->Select();
}

tessra::Rect CHeaderRow::GetLegendRect() const
{
    // Spans the full width from 5 to 28, ending just above the buttons, which start at 30.
    return {0, kLegendTop, GetWidth(), kLegendTop + kLegendHeight};
}

tessra::Rect CHeaderRow::GetLevelHeaderRect(int level) const
{
    tessra::Rect rect;
    GetStackRect(level, rect);
    // The column's left and right edges come from the stack layout; only the top is moved, to
    // below the legend.
    rect.top = kHeaderButtonsTop;
    return rect;
}

tessra::Rect CHeaderRow::GetMainButtonCell() const
{
    tessra::Rect rect;
    GetStackRect(0, rect);
    rect.top = kHeaderButtonsTop;
    return rect;
}
