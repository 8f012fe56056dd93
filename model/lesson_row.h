#pragma once
// One named lesson of a document: a row of five level stacks (grades 1 to 5) on the board. The
// row moves an entry between grades after a test, keeps the geometry of its board cells, and
// writes and reads itself as the lesson block of the document file. The header row derives
// from it.

#include "base/rect.h"
#include "model/exchange_text.h"
#include "model/selectable.h"

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

template <class T>
class CContextMenu;
class CEntryFilter;
class CLevelStack;
class CStackEntry;
class CStackFile;
class IBoardViewListener;

class CLessonRow {
public:
    static constexpr int kLevels = 5;
    static constexpr int kGap = 3;
    static constexpr int kExtra = 30;  // added to the first cell's width
    static constexpr int kBoxWidth = 70;

    CLessonRow();
    virtual ~CLessonRow();
    CLessonRow(const CLessonRow&) = delete;
    CLessonRow& operator=(const CLessonRow&) = delete;

    // Takes the stack, makes this row its lesson and appends it.
    CLevelStack* AddStack(std::unique_ptr<CLevelStack> stack);
    // The stack of a level, or null.
    CLevelStack* FindStack(int level) const;
    void ForEachStack(const std::function<void(CLevelStack&)>& function) const;
    const std::vector<std::unique_ptr<CLevelStack>>& GetStacks() const { return m_stacks; }
    // Adds an empty stack for every level 1 to 5 that the row lacks, in ascending order.
    void CompleteStacks();

    // Sets the name and refreshes the caption; returns true.
    bool SetName(std::string name, bool repaint);
    std::string GetName() const { return m_name; }
    void SetDocument(CStackFile* file) { m_file = file; }
    CStackFile* GetDocument() const { return m_file; }
    // The row's own cell of the board selection (the lesson button).
    CSelectable& GetCell() { return m_cell; }
    const CSelectable& GetCell() const { return m_cell; }

    // Geometry of the row's cells, relative to its button.
    int GetHeight() const { return m_rowHeight; }
    int GetWidth() const { return m_rowWidth; }
    int GetLevelCount() const { return kLevels; }
    // Index 0 is the caption cell, 1 to 5 the boxes of the levels; false for an index above 5
    // (the rectangle is computed all the same).
    bool GetStackRect(int index, tessra::Rect& rect) const;

    int GetEntryCount() const;
    // The entry total of the last recount.
    int GetTotalEntries() const { return m_totalEntries; }
    bool AllStacksSelected() const;
    // Over the non-empty stacks: the smallest newest age (99999 when all are empty), the largest
    // oldest age (0 when all are empty), the highest (from -9999) or lowest (from 9999) value.
    int GetNewestAge() const;
    int GetOldestAge() const;
    int GetValueExtreme(bool highest) const;

    // Selection on the board.
    virtual void SelectAll();
    virtual void DeselectAll();
    // Exclusive selects the way a click does (the other selections go unless Ctrl is held);
    // otherwise the stack is added to the selection.
    void SelectStack(int level, bool exclusive, bool ctrlHeld = false);
    void DeselectStack(int level);
    virtual void SelectLesson();
    virtual void DeselectLesson();
    // Shows the row's own cell selected exactly while all its stacks are, without notifications.
    void RefreshSelection();

    // Recount, then RefreshCaption.
    void Update(bool repaint);
    // Recounts the entries and brings every stack's fill state, fill colour, order and bands up
    // to date.
    void Recount(bool repaint);
    void RefreshCaption(bool repaint);
    // "Name (12)".
    std::string GetCaption() const;

    // After a test: known moves the entry one grade up (5 stays 5) with today's date and one more
    // success; unknown one grade down, or to grade 1 under the Leitner rule, with one more
    // failure. True when the entry landed in a stack.
    bool MoveEntry(int from, CStackEntry* entry, bool known);

    // Find: steps through the stacks (see CLevelStack::FindEntry).
    bool FindEntry(const CEntryFilter& filter);
    void GetFoundLocation(std::string& text) const;
    void GetFoundEntryText(std::string& utf8, const ColumnCodePages& codePages) const;

    // ---- commands of the lesson's menu ----
    // Asks for a new name until it is free in the file or the user cancels.
    void Rename();
    void MoveUp();
    void MoveDown();
    // True when the lesson is the first / the last of its file, so that it cannot move up / down.
    bool IsFirstOfFile() const;
    bool IsLastOfFile() const;
    // Asks the main window to remove the selected lesson.
    void RemoveCommand();
    // The study windows and the editor on the stacks selected on the board.
    void TestSelection();
    void LearnSelection();
    void MatchSelection();
    void EditSelection();
    // The statistics box of the lesson.
    void ShowStatistics();
    // The stack command of the same name on every stack, then the whole file is refreshed.
    void SetToOldestDate();
    void ResetTestCounters();
    void SetToTodaysDate();
    // The lesson's context menu: title "[name]", the commands above.
    void FillContextMenu(CContextMenu<CLessonRow>& menu);
    void ShowContextMenu(int screenX, int screenY);

    // The lesson block of the document file. Read throws tessra::DocumentFormatError at a damaged
    // block; a lesson read ends with its five stacks.
    virtual std::ostream& Write(std::ostream& out, int version) const;
    virtual std::istream& Read(std::istream& in, int version);

protected:
    // For the header row: its own cell's group and the height of its boxes.
    CLessonRow(unsigned cellGroup, int boxHeight, int rowWidth);

    IBoardViewListener* BoardView() const;

private:
    void ForAllStacks(void (CLevelStack::*command)());

    class Cell : public CSelectable {
    public:
        Cell(CLessonRow& row, unsigned group) : CSelectable(group), m_row(row) {}

    protected:
        void OnSelected() override { m_row.SelectAll(); }
        void OnDeselected() override { m_row.DeselectAll(); }

    private:
        CLessonRow& m_row;
    };

    std::size_t m_findCursor = 0;  // index into m_stacks; the end while it equals the count
    int m_totalEntries = 0;
    std::string m_name;
    int m_boxHeight;
    int m_rowWidth;
    int m_rowHeight;
    CStackFile* m_file = nullptr;
    Cell m_cell;
    std::vector<std::unique_ptr<CLevelStack>> m_stacks;
};
