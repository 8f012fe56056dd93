/*
 * Keeps the ordered list of lessons of a document and answers for it as a whole: order, names,
 * totals, searching, column fonts and entry colours. The list owns the lessons; callers work with
 * plain pointers, which are looked up by address before a lesson is moved or removed. A search
 * cursor into the same list is shared by the find calls, with the list's end meaning that nothing
 * is found. Document and board view are optional, so each use of them is guarded by a null test.
 */
#include "model/stack_file.h"

#include "base/code_page.h"
#include "base/lead_bytes.h"
#include "japanese/code_page_helpers.h"
#include "model/board_view_listener.h"
#include "model/color_mode.h"
#include "model/color_modes.h"
#include "model/document_host.h"
#include "model/file_closing.h"
#include "model/format_version.h"
#include "model/general_font.h"
#include "model/lesson_row.h"
#include "model/level_stack.h"

#include <algorithm>
#include <vector>

namespace {

// Lesson names sort as multibyte strings: character by character, a double-byte character
// (Shift-JIS) counting as one code made of its two bytes. The sort key holds every character as
// the two bytes of its code, so that keys compare (as unsigned bytes) as their names sort.
std::string NameSortKey(std::string_view name)
{
    std::string key;
    key.reserve(name.size() * 2);
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t length = tessra::CharLength(tessra::kCodePageShiftJis, name, pos);
        // A single byte gets a zero in front: 0xB1 becomes 00 B1 and sorts before 0x83 0x5E,
        // although 0xB1 alone is the larger byte.
        key += length == 2 ? name[pos] : '\0';
        key += name[pos + length - 1];
        pos += length;
    }
    return key;
}

}  // namespace

CStackFile::CStackFile() : m_version(CurrentFormat), m_headerRow(&m_colorModes)
{
    // The end position stands for "no search under way"; the find calls test for it before they
    // use the cursor.
    m_findCursor = m_lessons.end();
    SetColorMode(CColorModeRefreshDate::kId, false);
    tessra::LogFont general = GeneralFont();
    general.height = 0;
    m_attrFonts.fill(general);
    m_headerRow.SetDocument(this);
}

CStackFile::~CStackFile()
{
    // Windows that still hold entries of this file drop them while the file is whole.
    NotifyFileClosing(*this);
    // Clearing here destroys the lessons before any member of the file goes, so the file pointer
    // given to them by SetDocument still leads to a whole object.
    m_lessons.clear();
}

void CStackFile::SetModified(bool modified)
{
    if (m_document != nullptr) m_document->SetModifiedFlag(modified);
}

std::string CStackFile::GetPathName() const
{
    return m_document != nullptr ? m_document->GetPathName() : std::string();
}

CStackFile::LessonList::iterator CStackFile::FindNode(const CLessonRow* lesson)
{
    // Compares addresses, so lessons of equal name stay distinct; a lesson that is not in the list
    // gives the end position.
    return std::find_if(m_lessons.begin(), m_lessons.end(), [lesson](const auto& item) { return item.get() == lesson; });
}

CStackFile::LessonList::const_iterator CStackFile::FindNode(const CLessonRow* lesson) const
{
    return std::find_if(m_lessons.begin(), m_lessons.end(), [lesson](const auto& item) { return item.get() == lesson; });
}

// Appends without regard to name order and does not call SetModified. The list takes ownership;
// the returned pointer is good until the lesson is removed.
CLessonRow* CStackFile::AddLesson(std::unique_ptr<CLessonRow> lesson)
{
    lesson->SetDocument(this);
    m_lessons.push_back(std::move(lesson));
    return m_lessons.back().get();
}

CLessonRow* CStackFile::InsertLessonSorted(std::unique_ptr<CLessonRow> lesson)
{
    lesson->SetDocument(this);
    const std::string key = NameSortKey(lesson->GetName());
    // The first greater name is sought, so a lesson goes behind those of equal name in a sorted
    // list. With no greater name the position is the end and the lesson is appended.
    const auto position = std::find_if(m_lessons.begin(), m_lessons.end(),
                                       [&key](const auto& item) { return NameSortKey(item->GetName()) > key; });
    return m_lessons.insert(position, std::move(lesson))->get();
}

void CStackFile::InsertLessonsSorted(LessonList lessons)
{
    // Sorted stably among themselves (by keys made once, in one block of memory), each comes
    // before the first lesson of the list whose name sorts after its own; that lesson never stands
    // before the one found for the lesson inserted before it, so one walk finds every place.
    struct Keyed {
        std::string key;
        std::unique_ptr<CLessonRow> lesson;
    };
    std::vector<Keyed> sorted;
    sorted.reserve(lessons.size());
    for (auto& lesson : lessons) sorted.push_back({NameSortKey(lesson->GetName()), std::move(lesson)});
    std::stable_sort(sorted.begin(), sorted.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    auto position = m_lessons.begin();
    std::string positionKey = position != m_lessons.end() ? NameSortKey((*position)->GetName()) : std::string();
    for (Keyed& item : sorted) {
        // With A and C in the list, inserting B and C steps past A, puts B before C, then steps
        // past the old C (equal keys pass) and appends the new one. Inserting into a std::list
        // leaves the position valid, so its key needs no renewal.
        while (position != m_lessons.end() && positionKey <= item.key) {
            ++position;
            if (position != m_lessons.end()) positionKey = NameSortKey((*position)->GetName());
        }
        item.lesson->SetDocument(this);
        m_lessons.insert(position, std::move(item.lesson));
    }
}

void CStackFile::RemoveLesson(CLessonRow* lesson)
{
    const auto node = FindNode(lesson);
    if (node == m_lessons.end()) {
        if (m_boardView != nullptr) m_boardView->FocusLegend();
        return;
    }
    // This has to come before the erase, which destroys the lesson together with what it holds.
    if (CLevelStack* first = lesson->FindStack(1)) first->GetCell().Select();
    // Erasing invalidates iterators to the node, so a cursor resting on this lesson is reset
    // first; the next search then starts at the top.
    if (m_findCursor == node) m_findCursor = m_lessons.end();
    m_lessons.erase(node);
    for (int level = 1; level <= CLessonRow::kLevels; ++level) m_headerRow.SyncLevelHeader(level);
}

CLessonRow* CStackFile::FindLesson(const std::string& name) const
{
    const auto node = FindLessonNode(name);
    return node != m_lessons.end() ? node->get() : nullptr;
}

CStackFile::LessonList::const_iterator CStackFile::FindLessonNode(const std::string& name) const
{
    // Names need not be unique: the first lesson in list order with exactly this name wins.
    return std::find_if(m_lessons.begin(), m_lessons.end(), [&name](const auto& item) { return item->GetName() == name; });
}

void CStackFile::GetLessonNames(std::list<std::string>& names) const
{
    names.clear();
    for (const auto& lesson : m_lessons) names.push_back(lesson->GetName());
}

std::string CStackFile::MakeUniqueLessonName() const
{
    std::string candidate = "New";
    // With "New" and "New 1" taken, the loop tries both and returns "New 2".
    for (int counter = 1; FindLessonNode(candidate) != m_lessons.end(); ++counter) {
        candidate = "New " + std::to_string(counter);
    }
    return candidate;
}

void CStackFile::MoveLessonUp(CLessonRow* lesson)
{
    // The lesson is found by itself, not by its name, so that a lesson that shares its name with
    // another one moves and not the other.
    const auto node = FindNode(lesson);
    if (node == m_lessons.end() || node == m_lessons.begin()) return;
    // Splicing relinks the node without moving the lesson in memory, so pointers to it and the
    // search cursor stay valid.
    m_lessons.splice(std::prev(node), m_lessons, node);
    if (m_document != nullptr) m_document->UpdateAllViews();
    SetModified(true);
}

void CStackFile::MoveLessonDown(CLessonRow* lesson)
{
    const auto node = FindNode(lesson);
    if (node == m_lessons.end() || std::next(node) == m_lessons.end()) return;
    // The node goes before the one two places on: moving A in A, B, C puts it before C. The test
    // above ensures that a next node exists, so two steps reach the end at most.
    m_lessons.splice(std::next(node, 2), m_lessons, node);
    if (m_document != nullptr) m_document->UpdateAllViews();
    SetModified(true);
}

bool CStackFile::IsFirstLesson(const CLessonRow* lesson) const
{
    return !m_lessons.empty() && m_lessons.front().get() == lesson;
}

bool CStackFile::IsLastLesson(const CLessonRow* lesson) const
{
    return !m_lessons.empty() && m_lessons.back().get() == lesson;
}

CLessonRow* CStackFile::GetNeighbourLesson(CLessonRow* lesson, bool next) const
{
    auto node = FindNode(lesson);
    // An unknown lesson, or one at the edge in the wanted direction, is returned itself; there is
    // no wrapping round.
    if (node == m_lessons.end()) return lesson;
    if (next) {
        ++node;
        return node != m_lessons.end() ? node->get() : lesson;
    }
    return node != m_lessons.begin() ? std::prev(node)->get() : lesson;
}

int CStackFile::GetEntryCount() const
{
    int count = 0;
    for (const auto& lesson : m_lessons) count += lesson->GetEntryCount();
    return count;
}

int CStackFile::GetNewestAge() const
{
    // Also the result for a file without lessons; GetOldestAge answers -1 there.
    int newest = 9999;
    for (const auto& lesson : m_lessons) newest = std::min(newest, lesson->GetNewestAge());
    return newest;
}

int CStackFile::GetOldestAge() const
{
    int oldest = -1;
    for (const auto& lesson : m_lessons) oldest = std::max(oldest, lesson->GetOldestAge());
    return oldest;
}

int CStackFile::GetValueExtreme(bool wantMax) const
{
    // Starts at the opposite extreme so that the first lesson's value replaces it; without lessons
    // the start value itself comes back.
    int extreme = wantMax ? -9999 : 9999;
    for (const auto& lesson : m_lessons) {
        const int value = lesson->GetValueExtreme(wantMax);
        extreme = wantMax ? std::max(extreme, value) : std::min(extreme, value);
    }
    return extreme;
}

void CStackFile::RecomputeLessons()
{
    for (const auto& lesson : m_lessons) lesson->Recount(false);
}

void CStackFile::RefreshAll(bool redraw)
{
    // The ranges are adapted to the file's present contents before the lessons update and the
    // legend is told of the change.
    m_colorModes.AdaptRanges(*this);
    for (const auto& lesson : m_lessons) lesson->Update(redraw);
    if (m_boardView != nullptr) m_boardView->LegendChanged();
}

bool CStackFile::FindNextEntry(const CEntryFilter& filter)
{
    // The cursor stays on the lesson with the hit, so the next call asks that lesson first again.
    // After a failed search it stands at the end, and the following call starts over from the
    // first lesson.
    if (m_findCursor == m_lessons.end()) m_findCursor = m_lessons.begin();
    for (; m_findCursor != m_lessons.end(); ++m_findCursor) {
        if ((*m_findCursor)->FindEntry(filter)) return true;
    }
    return false;
}

void CStackFile::GetFoundLocation(std::string& text) const
{
    // Without a current hit the text is left as the caller passed it.
    if (m_findCursor != m_lessons.end()) (*m_findCursor)->GetFoundLocation(text);
}

void CStackFile::GetFoundEntryText(std::string& utf8, const ColumnCodePages& codePages) const
{
    if (m_findCursor != m_lessons.end()) (*m_findCursor)->GetFoundEntryText(utf8, codePages);
}

void CStackFile::SetAttrNames(const std::string& name0, const std::string& name1, const std::string& name2,
                              const std::string& name3)
{
    m_attrNames = {name0, name1, name2, name3};
}

tessra::LogFont CStackFile::GetAttrFont(int i) const
{
    return HasAttrFont(i) ? m_attrFonts[Index(i)] : GeneralFont();
}

int CStackFile::GetAttrCodePage(int i) const
{
    const tessra::LogFont font = GetAttrFont(i);
    const int codePage = FontCodePage(&font);
    // A font that yields code page 0 falls back to the system's.
    return codePage != 0 ? codePage : SystemCodePage();
}

ColumnCodePages CStackFile::GetAttrCodePages() const
{
    ColumnCodePages codePages{};
    for (int i = 0; i < kAttributeCount; ++i) codePages[static_cast<std::size_t>(i)] = GetAttrCodePage(i);
    return codePages;
}

ColumnCodePages AttrCodePagesOf(const CStackFile* file)
{
    return file != nullptr ? file->GetAttrCodePages() : kShiftJisColumns;
}

bool CStackFile::SetColorMode(int id, bool refresh)
{
    if (id == GetColorModeId()) return false;
    m_colorModes.SelectColorMode(id);
    // With refresh set the legend is told a second time by RefreshAll, after the ranges have been
    // adapted.
    if (m_boardView != nullptr) m_boardView->LegendChanged();
    if (refresh) RefreshAll(true);
    return true;
}

COLORREF CStackFile::GetEntryColor(const CStackEntry* entry) const
{
    const CColorMode& mode = GetActiveColorMode();
    // The order decides: an entry that is both uninitialized and highlighted gets the
    // uninitialized colour, and the mode's own colour applies only when neither test holds.
    if (mode.IsUninitializedShown(*entry)) return mode.GetColor(CColorMode::kColIni);
    if (mode.IsHighlighted(*entry)) return mode.GetColor(CColorMode::kColHil);
    return mode.GetEntryColor(*entry);
}
