#pragma once
// The header row above a file's lessons: the board's column heads. Instead of stacks it has the
// colour-mode legend across its top, one level header per level ("1 unknown" to "5 known") that
// selects that level in every lesson, and the "Tessra!" button of the file menu in its first
// cell. Its own cell is the file button.

#include "model/lesson_row.h"

#include <array>
#include <memory>

class CColorModeParameter;

class CHeaderRow : public CLessonRow {
public:
    static constexpr int kMainButtonId = 1001;
    static constexpr const char* kMainButtonCaption = "Tessra!";

    explicit CHeaderRow(CColorModeParameter* colorModes);
    ~CHeaderRow() override;

    // The set whose active mode the legend shows.
    CColorModeParameter* GetColorModes() const { return m_colorModes; }
    // "1 unknown" .. "5 known" for the levels 1 to 5; empty for any other level.
    static std::string GetLevelLabel(int level);
    // The level header of a level 1 to 5 (its cell of the board selection).
    CSelectable& GetLevelHeader(int level);
    const CSelectable& GetLevelHeader(int level) const;
    // The level header shows itself selected exactly while the stack of its level is selected in
    // every lesson, without notifications.
    void SyncLevelHeader(int level);
    // Selects the five level headers, which selects every stack of the file.
    void SelectLesson() override;

    // Where the buttons lie, relative to the row's own (file) button: the legend across the top,
    // the level headers below it, and the cell whose lower right corner the main button takes.
    tessra::Rect GetLegendRect() const;
    tessra::Rect GetLevelHeaderRect(int level) const;
    tessra::Rect GetMainButtonCell() const;

private:
    class LevelHeader;

    CColorModeParameter* m_colorModes;
    std::array<std::unique_ptr<LevelHeader>, kLevels> m_levelHeaders;
};
