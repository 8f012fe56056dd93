#pragma once
// One grade (1 to 5) of one lesson: the entries of that grade, kept in descending order of the
// active colour mode's value, with the colour bands, fill state and fill colour that the stack's
// board button paints. A stack of a lesson owns its entries. The study windows and the entry
// editor also build working collections: stacks that hold entries of file stacks without owning
// them.

#include "model/color_ref.h"
#include "model/exchange_text.h"
#include "model/selectable.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

template <class T>
class CContextMenu;
class CColorMode;
class CEntryFilter;
class CLessonRow;
class CStackEntry;
class CStackFile;
class IBoardViewListener;

// One run of entries of equal colour-mode value, as the stack's button paints it. The edges are
// fractions of the filled height, measured from the bottom; the first band's upper edge is 1.0.
struct ColorBand {
    COLORREF color = 0;
    double lower = 0.0;
    double upper = 0.0;
    bool special = false;  // its first entry shows one of the mode's two special colours
};

class CLevelStack {
public:
    enum class Kind { FileStack, WorkingCollection };
    static constexpr int kLowestLevel = 1;
    static constexpr int kHighestLevel = 5;

    explicit CLevelStack(Kind kind = Kind::FileStack);
    // A file stack deletes the entries still in it; a working collection deletes none.
    virtual ~CLevelStack();
    CLevelStack(const CLevelStack&) = delete;
    CLevelStack& operator=(const CLevelStack&) = delete;

    // The stack's cell of the board selection.
    CSelectable& GetCell() { return m_cell; }
    const CSelectable& GetCell() const { return m_cell; }
    bool IsSelected() const { return m_cell.IsSelected(); }

    // The name of the stack ("Grade 3" after reading); the button keeps it, it does not draw it.
    void SetCaption(std::string caption) { m_caption = std::move(caption); }
    const std::string& GetCaption() const { return m_caption; }
    // The grade, 1 ("1 unknown") to 5 ("5 known"); 0 until it is set.
    void SetLevel(int level) { m_level = level; }
    int GetLevel() const { return m_level; }
    void SetLesson(CLessonRow* lesson) { m_lesson = lesson; }
    CLessonRow* GetLesson() const { return m_lesson; }
    // The file of the stack's lesson, or null.
    CStackFile* GetFile() const;
    // The code pages of the stack's columns: those of its file's attribute fonts, Shift-JIS for a
    // stack without a file.
    ColumnCodePages ColumnsCodePages() const;
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<CStackEntry*>& GetEntries() const { return m_entries; }
    bool IsFileStack() const { return m_kind == Kind::FileStack; }

    // Fill state: the stack's share of its lesson's entries (0 when the lesson has none).
    void SetFillState(int lessonTotal);
    double GetFillState() const { return m_fillState; }
    bool IsFillStateSet() const { return m_fillStateSet; }
    // The colour that the button's shading starts from, given as a number.
    void SetFillColor(double value);
    COLORREF GetFillColor() const { return m_fillColor; }
    const std::vector<ColorBand>& GetColorBands() const { return m_bands; }

    // Marks the owning file modified.
    void SetModified(bool modified);

    // Mode 0 inserts the entry behind every entry of the same or a higher value; mode 1 appends
    // it (followed by one SortByColorMode after many). A file stack becomes the entry's owner.
    void AddEntry(CStackEntry* entry, int mode);
    // Takes every occurrence of the entry out of the list without deleting it; the number taken.
    int RemoveEntry(CStackEntry* entry);
    // Takes every entry for which `removed` holds out of the list in one pass, without deleting
    // them; the others keep their order. The number taken.
    int RemoveEntries(const std::function<bool(const CStackEntry*)>& removed);
    // Takes all entries out of the list without deleting them.
    std::vector<CStackEntry*> TakeEntries();
    // Full re-sort, highest value first.
    void SortByColorMode();
    // Rebuilds the colour bands, re-sorting first when the entries are out of order.
    void EnsureOrdered();
    // Rebuilds the colour bands; false when the entries turn out to be out of order.
    bool BuildColorBands();
    // The highest (start -99999) or lowest (start 99999) scale value of the entries.
    int GetValueExtreme(bool highest) const;
    // The smallest age in days of the entries (9999 when empty), the largest (0 when empty).
    int GetNewestAge() const;
    int GetOldestAge() const;

    // Test results: the lesson moves the entry one grade up (known) or down (unknown). True when
    // the entry landed in a stack.
    bool PromoteEntry(CStackEntry* entry);
    bool DemoteEntry(CStackEntry* entry);

    // "Lesson, Level 3"; the long title starts with the document's path.
    std::string GetTitle() const;
    std::string GetLongTitle() const;
    // "1 (unknown)" .. "5 (known)" for index 0 to 4; empty for any other index.
    static std::string GetLevelName(int index);

    // Steps the find cursor to the next entry that the filter matches (from the end it starts
    // over); false with the cursor at the end when there is none.
    bool FindEntry(const CEntryFilter& filter);
    void GetFoundLocation(std::string& text) const;
    // The found entry's text in UTF-8 (CStackEntry::AppendEntryText).
    void GetFoundEntryText(std::string& utf8, const ColumnCodePages& codePages) const;

    // The stack block of the document file; version 1 for "v1.0" files, 2 for later ones. Read
    // throws tessra::DocumentFormatError at a damaged block.
    virtual std::ostream& Write(std::ostream& out, int version) const;
    virtual std::istream& Read(std::istream& in, int version);

    // ---- commands of the stack's menu and of the document ----
    // The learn, test or match window on this stack.
    void Learn();
    void Test();
    void Match();
    // The double click: nothing on an empty stack, Learn below level 3, else Test.
    void LearnOrTest();
    // The entry editor on this stack, run modally; the stack knows meanwhile that it is open.
    void Edit();
    bool IsEditorOpen() const { return m_editorOpen; }
    // The message box of the stack's fill state, entry count and newest and oldest dates.
    void ShowStatistics();
    // Every entry's counts become 0 / its date lies the "RefreshDate" mode's oldest age back / its
    // date becomes now; then the lesson is updated and the file marked modified.
    void ResetTestCounters();
    void SetToOldestDate();
    void SetToTodaysDate();
    void ImportCommand() { ImportFromFile(); }
    void ExportCommand() { ExportToFile(); }
    // Import from a file in a format of the language's import list; broken lines are skipped and
    // counted, a file without a good line changes nothing.
    void ImportFromFile();
    // Export to a file in a format of the language's export list, one CR LF per line.
    void ExportToFile();
    // Puts the stack exchange text of every entry on the clipboard; false when it did not take it.
    bool CopyEntriesToClipboard();
    // Copy; a failure is reported.
    void CopyToClipboard();
    // Copy, and only when that succeeded the entries leave the stack; a failure is reported and
    // changes nothing.
    void CutToClipboard();
    // The open entry editor's paste while one is open on this stack, else PasteFromClipboard.
    void PasteCommand();
    // Appends the entries of the clipboard's stack exchange text, each attribute converted from the
    // code page of the column it was copied from into the code page of its column here (the
    // entries that lost characters are told once, after the paste). Text that is not stack
    // exchange text throughout is refused with a message, and nothing is pasted.
    void PasteFromClipboard();
    void PrintAsList();
    void PrintAsFlashcards();
    // A new random order among entries of equal value; the order by value stays.
    void Shuffle();
    // The dictionary window with an empty text; found words reach the selected stack.
    void InsertFromDictionary();

    // What a read of exchange lines brought: the entries added, the lines that were not lines of
    // the format (blank lines count as neither), and the entries added that lost characters that
    // the code page of their column cannot hold (from a UTF-8 or EUC file, or pasted from a
    // document whose columns have other code pages).
    struct ImportResult {
        int added = 0;
        int skipped = 0;
        int leftOut = 0;
    };
    // Reads every line of the stream in the import format (1 to 4) and appends an entry for each
    // good line; then re-sorts, updates the lesson and marks the file modified when any was added.
    ImportResult ReadEntries(std::istream& in, int format);
    // Reads the bytes of an import file, a Windows text file, as ReadEntries does: line ends and
    // the line breaks of attributes are read as a text-mode stream reads them. A file in UTF-8
    // where the format's lines are Shift-JIS or EUC is read as UTF-8 (a byte order mark is
    // dropped), each attribute converted into the code page of its column's font: a character
    // that code page cannot hold is left out, and the entry is still added.
    ImportResult ReadFileEntries(std::string_view bytes, int format);
    // What a write of exchange lines did: the entries written, and those that lost characters that
    // the code page of the format's lines (EUC-JP) cannot hold.
    struct ExportResult {
        int written = 0;
        int leftOut = 0;
    };
    // Writes every entry as one line of the export format (1 to 5), each ending in one CR LF; a
    // format whose lines have a code page of their own gets each attribute converted into it from
    // the code page of its column (CStackEntry::ExportLineFrom).
    ExportResult WriteEntries(std::ostream& out, int format) const;

    // The stack's context menu: title "[12 Entries]", the commands above.
    void FillContextMenu(CContextMenu<CLevelStack>& menu);
    void ShowContextMenu(int screenX, int screenY);

private:
    class Cell : public CSelectable {
    public:
        explicit Cell(CLevelStack& stack) : CSelectable(kGroupStack), m_stack(stack) {}
        CLevelStack* GetStack() const override { return &m_stack; }

    protected:
        void OnSelected() override { m_stack.SelectionChanged(); }
        void OnDeselected() override { m_stack.SelectionChanged(); }

    private:
        CLevelStack& m_stack;
    };

    const CColorMode* ActiveColorMode() const;
    IBoardViewListener* BoardView() const;
    void SelectionChanged();
    // Updates the owning lesson (recount, order, caption) and marks the file modified.
    void EntriesChanged();
    void DeleteAllEntries();
    // ReadEntries of lines whose attributes are held in the code pages lineColumns (see
    // CStackEntry::ImportLineFrom); null: in those of the format's lines (ImportLineColumns).
    ImportResult ReadEntries(std::istream& in, int format, const ColumnCodePages* lineColumns);

    static constexpr std::size_t kCursorAtEnd = static_cast<std::size_t>(-1);

    std::size_t m_findCursor = kCursorAtEnd;  // index into m_entries
    int m_level = 0;
    Kind m_kind;
    std::vector<CStackEntry*> m_entries;
    std::vector<ColorBand> m_bands;
    Cell m_cell;
    std::string m_caption;
    double m_fillState = 0.0;
    bool m_fillStateSet = false;
    COLORREF m_fillColor = 0;
    CLessonRow* m_lesson = nullptr;
    bool m_editorOpen = false;
};
