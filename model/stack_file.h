#pragma once
// The content of one open document: the format version of its file, the per-file options that
// the study windows read, the four attribute names and fonts, the colour-mode set, the header row
// of the board and the ordered lessons. It reads and writes the whole document text.

#include "base/log_font.h"
#include "model/color_mode_parameter.h"
#include "model/exchange_text.h"
#include "model/header_row.h"

#include <array>
#include <istream>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

template <class T>
class CContextMenu;
class CColorMode;
class CEntryFilter;
class CLessonRow;
class CLevelStack;
class CStackEntry;
class IBoardViewListener;
class IDocumentHost;

class CStackFile {
public:
    using LessonList = std::list<std::unique_ptr<CLessonRow>>;
    static constexpr int kAttributeCount = 4;

    CStackFile();
    virtual ~CStackFile();
    CStackFile(const CStackFile&) = delete;
    CStackFile& operator=(const CStackFile&) = delete;

    // The owning document and the view of the board; either may be null.
    void SetDocument(IDocumentHost* document) { m_document = document; }
    IDocumentHost* GetDocument() const { return m_document; }
    // Passes the flag to the document's modified flag.
    void SetModified(bool modified);
    // The document's path; empty without a document.
    std::string GetPathName() const;
    void SetBoardView(IBoardViewListener* view) { m_boardView = view; }
    IBoardViewListener* GetBoardView() const { return m_boardView; }

    // ---- the document text ----
    // Reads a document ("#Tessra file format" or the older form without a header) from a text
    // stream whose line ends are already LF. A damaged file gets one "File format error" message
    // naming its line, and nothing of this object changes; false then.
    bool Load(std::istream& in);
    bool LoadText(std::string_view text);
    // Writes the document in the latest version (useLatest) or in CurrentFormat; asks first
    // whether to convert a file of another version.
    void Save(std::ostream& out, bool useLatest);
    // Writes the whole document in CurrentFormat.
    void Write(std::ostream& out) const;
    // The file's format version text.
    const std::string& GetVersion() const { return m_version; }
    // Reads the value of one keyword of the options block (behind the keyword and its white
    // space); unknown keywords go to ReadLegacyColorOption, which skips what it does not know.
    // Throw tessra::DocumentFormatError at a damaged value.
    void ReadOption(const std::string& keyword, std::istream& in);
    void ReadLegacyColorOption(const std::string& keyword, std::istream& in);
    // Reads up to and including the next 0x1D and keeps what precedes it.
    static void ReadAttrName(std::istream& in, std::string& name);

    // ---- lessons ----
    const LessonList& GetLessons() const { return m_lessons; }
    // Takes the lesson, makes this file its owner and appends it.
    CLessonRow* AddLesson(std::unique_ptr<CLessonRow> lesson);
    // Takes the lesson and inserts it before the first lesson whose name sorts after its own.
    CLessonRow* InsertLessonSorted(std::unique_ptr<CLessonRow> lesson);
    // Selects the lesson's level-1 stack, then deletes the lesson. A lesson of another file is
    // left alone (the legend takes the focus).
    void RemoveLesson(CLessonRow* lesson);
    // Searches by name, exact and case-sensitive; the first match.
    CLessonRow* FindLesson(const std::string& name) const;
    LessonList::const_iterator FindLessonNode(const std::string& name) const;
    void GetLessonNames(std::list<std::string>& names) const;
    // "New", or else "New 1", "New 2" ...: the first name that no lesson bears.
    std::string MakeUniqueLessonName() const;
    void MoveLessonUp(CLessonRow* lesson);
    void MoveLessonDown(CLessonRow* lesson);
    bool IsFirstLesson(const CLessonRow* lesson) const;
    bool IsLastLesson(const CLessonRow* lesson) const;
    // The next or previous lesson; the lesson itself at the end of the list or when it is not
    // in the list.
    CLessonRow* GetNeighbourLesson(CLessonRow* lesson, bool next) const;
    int GetEntryCount() const;
    // The smallest newest age over the lessons (9999 without entries); the largest oldest age
    // (-1 without lessons).
    int GetNewestAge() const;
    int GetOldestAge() const;
    // The largest (wantMax) or smallest value of the active colour mode over all entries;
    // -9999 (largest) or 9999 (smallest) for a file without entries.
    int GetValueExtreme(bool wantMax) const;
    // Recounts every lesson and brings its stacks' fill, order and bands up to date, quietly.
    void RecomputeLessons();
    // Fits the colour modes to the entries, updates every lesson and the legend.
    void RefreshAll(bool redraw);

    // ---- selection on the board ----
    // When exactly five stacks are selected: the first lesson whose stacks are all selected.
    CLessonRow* GetSingleSelectedLesson() const;
    void SelectLevel(int level);
    void DeselectLevel(int level);
    // True when the level's stack is selected in every lesson (also without lessons).
    bool IsLevelSelected(int level) const;
    // Selects every stack of the rectangle of lessons and levels that the selected stacks span.
    void FillSelectionRect();
    // The arrow keys: the focused stack's neighbour level (Left/Right) or lesson (Up/Down) is
    // selected; with Shift the rectangle up to it is filled.
    void StepFocusLevel(bool up, bool shiftHeld, bool ctrlHeld = false);
    void StepFocusLesson(bool next, bool shiftHeld, bool ctrlHeld = false);

    // ---- commands on the stacks selected on the board ----
    // The selection: the selected stacks of this file's board, in the order of the board's
    // selection list; the selection entries: their entries, stack by stack, each in list order.
    void GetSelectedStacks(std::vector<CLevelStack*>& stacks) const;
    void GetSelectedEntries(std::vector<CStackEntry*>& entries) const;
    // The entries to print: per selected stack with entries, with titles first a heading entry
    // (id 1, owned by that stack, attribute 0 its long title), then its entries. The heading
    // entries live in `headings` and belong to the caller.
    void CollectSelectedEntries(std::vector<CStackEntry*>& entries, std::vector<std::unique_ptr<CStackEntry>>& headings,
                                bool withTitles) const;
    // The learn, test or match window on the selection.
    void OpenLearn();
    void OpenTest();
    void OpenMatch();
    // The entry editor on all selection entries ("Edit selected stacks"), run modally.
    void EditSelection();
    // Select every stack of every lesson, then OpenTest, OpenLearn, OpenMatch or EditSelection.
    void TestAll();
    void LearnAll();
    void MatchAll();
    void EditAll();
    // Asks the main window for the options of this file.
    void OpenFileOptions();
    // The colour modes 101 to 105; a change marks the file modified.
    void SelectRefreshDate();
    void SelectSuccessRatio();
    void SelectFailureCount();
    void SelectRepeatAdvisor();
    void SelectSuccessCount();
    void ShuffleSelection();
    // Copy; only when that succeeded the selected stacks are emptied. A failed copy is reported
    // and changes nothing.
    void CutSelection();
    // Puts the stack exchange text of the selection entries on the clipboard; false when the
    // clipboard did not take it. CopyCommand reports that failure.
    bool CopySelection();
    void CopyCommand();
    // Deletes every entry of the stack.
    void EmptyStack(CLevelStack& stack);
    // Export of the selection to a file in a format of the language's export list.
    void ExportSelection();
    void PrintSelectionAsList();
    void PrintSelectionAsFlashcards();
    void SetToOldestDateSelection();
    void SetToTodaysDateSelection();
    void ResetTestCountersSelection();
    // The statistics box of the selection.
    void ShowStatistics();
    // The context menu of the selection, shown at the screen point.
    void FillStackMenu(CContextMenu<CStackFile>& menu);
    void BuildStackMenu(int screenX, int screenY);
    // The file menu of the header row's "Tessra!" button, shown at the screen point.
    void FillFileMenu(CContextMenu<CStackFile>& menu);
    void ShowFileMenu(int screenX, int screenY);

    // The print job of entries (flashcards: mode 0, list: mode 1) on the printer of the print host.
    static void PrintEntries(const std::vector<CStackEntry*>& entries, int mode, const tessra::LogFont* font0,
                             const tessra::LogFont* font1, const tessra::LogFont* font2, const std::string& heading,
                             const std::string& title);

    // ---- find ----
    // Steps the find cursor over the lessons to the next entry that the filter matches (made for
    // the code pages of this file's attributes, GetAttrCodePages); false once, at the end, after
    // which the next call starts over.
    bool FindNextEntry(const CEntryFilter& filter);
    // "Lesson (3)": the found entry's lesson and level.
    void GetFoundLocation(std::string& text) const;
    // The found entry's text in UTF-8, each attribute converted from its column's code page.
    void GetFoundEntryText(std::string& utf8, const ColumnCodePages& codePages) const;

    // ---- file options ----
    int GetTestOrder(int i) const { return m_testOrder[Index(i)]; }
    void SetTestOrder(int i, int value) { m_testOrder[Index(i)] = value; }
    int GetTestAutoSize(int i) const { return m_testAutoSize[Index(i)]; }
    void SetTestAutoSize(int i, int value) { m_testAutoSize[Index(i)] = value; }
    int GetLearnAutoSize(int i) const { return m_learnAutoSize[Index(i)]; }
    void SetLearnAutoSize(int i, int value) { m_learnAutoSize[Index(i)] = value; }
    int GetLocalStackSize() const { return m_localStackSize; }
    void SetLocalStackSize(int value) { m_localStackSize = value; }
    int GetLocalStackFontAutoSize() const { return m_localStackFontAutoSize; }
    void SetLocalStackFontAutoSize(int value) { m_localStackFontAutoSize = value; }
    int GetMatchListSize() const { return m_matchListSize; }
    void SetMatchListSize(int value) { m_matchListSize = value; }
    // 0: an entry answered "unknown" goes one grade down; anything else: back to grade 1.
    int GetUnknownAction() const { return m_unknownAction; }
    void SetUnknownAction(int value) { m_unknownAction = value; }

    // ---- attribute names and fonts ----
    void SetAttrNames(const std::string& name0, const std::string& name1, const std::string& name2,
                      const std::string& name3);
    void GetAttrName(std::string& name, int i) const { name = m_attrNames[Index(i)]; }
    const std::string& GetAttrName(int i) const { return m_attrNames[Index(i)]; }
    void SetAttrFonts(const std::array<tessra::LogFont, kAttributeCount>& fonts) { m_attrFonts = fonts; }
    // A font record of height 0 means that the attribute has no font of its own.
    bool HasAttrFont(int i) const { return m_attrFonts[Index(i)].height != 0; }
    // The attribute's own font, or the general UI font when it has none.
    tessra::LogFont GetAttrFont(int i) const;
    // The code page of the attribute's texts: the one of its font (GetAttrFont), the system's for
    // a font of no particular character set.
    int GetAttrCodePage(int i) const;
    ColumnCodePages GetAttrCodePages() const;
    void GetAttrLogFont(tessra::LogFont& font, int i) const { font = m_attrFonts[Index(i)]; }
    const tessra::LogFont* GetAttrLogFontPtr(int i) const { return &m_attrFonts[Index(i)]; }

    // ---- colour modes ----
    CColorModeParameter& GetColorModes() { return m_colorModes; }
    const CColorModeParameter& GetColorModes() const { return m_colorModes; }
    void SetColorModes(const CColorModeParameter& colorModes) { m_colorModes = colorModes; }
    CColorMode& GetSelectedColorMode() { return m_colorModes.GetActiveColorMode(); }
    const CColorMode& GetSelectedColorMode() const { return m_colorModes.GetActiveColorMode(); }
    CColorMode& GetActiveColorMode() { return m_colorModes.GetActiveColorMode(); }
    const CColorMode& GetActiveColorMode() const { return m_colorModes.GetActiveColorMode(); }
    int GetColorModeId() const { return m_colorModes.GetSelectedId(); }
    // False, changing nothing, when the mode is already the selected one. Throws
    // std::logic_error for an id outside 101 to 105.
    bool SetColorMode(int id, bool refresh);
    // The entry's colour under the active mode, special colours included.
    COLORREF GetEntryColor(const CStackEntry* entry) const;
    CHeaderRow* GetHeaderRow() { return &m_headerRow; }
    const CHeaderRow* GetHeaderRow() const { return &m_headerRow; }

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    LessonList::iterator FindNode(const CLessonRow* lesson);
    LessonList::const_iterator FindNode(const CLessonRow* lesson) const;

    bool ReadText(std::istream& in);
    void ReadHeaderless(std::istream& in);
    void ReadColorModeBlocks(std::istream& in, int version);
    void CopySettingsFrom(const CStackFile& other);
    void TakeLessonsFrom(CStackFile& other, bool sorted);
    // Inserts the lessons as InsertLessonSorted would one after the other, in n log n.
    void InsertLessonsSorted(LessonList lessons);
    void SelectColorModeCommand(int id);
    void ForEachSelectedStack(void (CLevelStack::*command)());
    void WriteOptions(std::ostream& out) const;

    std::string m_version;
    LessonList m_lessons;
    LessonList::iterator m_findCursor;
    std::array<int, kAttributeCount> m_testOrder = {1, 2, 3, 1};
    std::array<int, kAttributeCount> m_testAutoSize = {0, 0, 0, 0};
    std::array<int, kAttributeCount> m_learnAutoSize = {0, 0, 0, 0};
    std::array<std::string, kAttributeCount> m_attrNames = {"Entry", "Reading", "Translation", "Comment"};
    CColorModeParameter m_colorModes;
    std::array<tessra::LogFont, kAttributeCount> m_attrFonts;
    int m_localStackSize = 10;
    int m_localStackFontAutoSize = 1;
    int m_matchListSize = 10;
    int m_unknownAction = 0;
    CHeaderRow m_headerRow;
    IDocumentHost* m_document = nullptr;
    IBoardViewListener* m_boardView = nullptr;
};

// The code pages of the document's attributes (GetAttrCodePages); Shift-JIS for entries that
// belong to no document.
ColumnCodePages AttrCodePagesOf(const CStackFile* file);

// The font record of the options block: face name, height, weight, italic byte and character-set
// byte, each followed by "|". The face name holds at most 31 bytes. ReadFontRecord throws
// tessra::DocumentFormatError at a damaged record and then leaves the font unchanged.
void ReadFontRecord(std::istream& in, tessra::LogFont& font);
void WriteFontRecord(std::ostream& out, const tessra::LogFont& font);
