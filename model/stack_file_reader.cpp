// Reading the document text: the headed form ("#Tessra file format v1.0", "v1.1", "v2.0") and the
// oldest form without a header. The text is read into a fresh object first and taken over only
// when all of it was read, so a damaged file changes nothing.

#include "model/stack_file.h"

#include "base/prompter.h"
#include "model/color_mode.h"
#include "model/color_modes.h"
#include "model/document_format_error.h"
#include "model/document_scan.h"
#include "model/format_version.h"
#include "model/lesson_row.h"

#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace {

using tessra::DocumentFormatError;

constexpr unsigned char kLessonSeparator = 0x1C;
constexpr unsigned char kNameSeparator = 0x1D;
constexpr std::int64_t kMaxColor = 0xFFFFFFFF;
constexpr const char* kFormatErrorCaption = "File format error";
constexpr const char* kReasonNoLesson = "unexpected data where a lesson must begin";
constexpr const char* kReasonDataAfterEnd = "unexpected data after the end of the document";

// Only the start of a long text from the file goes into a message.
std::string Excerpt(const std::string& text)
{
    constexpr std::size_t kLength = 60;
    return text.size() <= kLength ? text : text.substr(0, kLength) + "...";
}

int FormatVersionNumber(const std::string& version)
{
    return version == kFormatV10 ? 1 : 2;
}

}  // namespace

bool CStackFile::Load(std::istream& in)
{
    std::ostringstream bytes;
    if (in.rdbuf() != nullptr && in.rdbuf()->sgetc() != std::char_traits<char>::eof()) bytes << in.rdbuf();
    return LoadText(bytes.view());
}

bool CStackFile::LoadText(std::string_view text)
{
    tessra::MemoryReadBuffer buffer(text);
    std::istream in(&buffer);
    in.imbue(std::locale::classic());

    CStackFile staged;
    staged.CopySettingsFrom(*this);
    const bool headed = !text.empty() && text.front() == '#';
    try {
        if (headed) {
            if (!staged.ReadText(in)) return false;
        } else {
            staged.ReadHeaderless(in);
        }
    } catch (const DocumentFormatError& error) {
        tessra::ShowMessage("Can't open this file: " + std::string(error.what()) + " (line " +
                                std::to_string(tessra::LineOfOffset(text, buffer.Offset())) + ").\n",
                            kFormatErrorCaption, tessra::PromptIcon::Error);
        return false;
    }

    // The lessons of a headed file were recounted as they were read; the older form gives the
    // colours that the recount uses only behind its lessons.
    CopySettingsFrom(staged);
    const std::size_t before = m_lessons.size();
    TakeLessonsFrom(staged, !headed);
    if (headed && before == 0) {
        if (m_boardView != nullptr) RecomputeLessons();
    } else {
        RecomputeLessons();
    }
    return true;
}

void CStackFile::CopySettingsFrom(const CStackFile& other)
{
    m_version = other.m_version;
    m_testOrder = other.m_testOrder;
    m_testAutoSize = other.m_testAutoSize;
    m_learnAutoSize = other.m_learnAutoSize;
    m_attrNames = other.m_attrNames;
    m_colorModes = other.m_colorModes;
    m_attrFonts = other.m_attrFonts;
    m_localStackSize = other.m_localStackSize;
    m_localStackFontAutoSize = other.m_localStackFontAutoSize;
    m_matchListSize = other.m_matchListSize;
    m_unknownAction = other.m_unknownAction;
}

void CStackFile::TakeLessonsFrom(CStackFile& other, bool sorted)
{
    LessonList lessons;
    lessons.swap(other.m_lessons);
    other.m_findCursor = other.m_lessons.end();
    if (sorted) {
        InsertLessonsSorted(std::move(lessons));
        return;
    }
    for (auto& lesson : lessons) AddLesson(std::move(lesson));
}

bool CStackFile::ReadText(std::istream& in)
{
    std::string line;
    for (int c = tessra::ScanGet(in); c != tessra::kScanEnd && c != '\n'; c = tessra::ScanGet(in)) {
        line += static_cast<char>(c);
    }
    if (line != kFormatV10 && line != kFormatV11 && line != kFormatV20) {
        tessra::ShowMessage("Can't open this file with format: <" + Excerpt(line) + ">.\n", kFormatErrorCaption,
                            tessra::PromptIcon::Error);
        return false;
    }
    m_version = line;
    const int version = FormatVersionNumber(m_version);

    std::string word;
    for (;;) {
        if (!tessra::ScanWord(in, word)) throw DocumentFormatError("the file ends before its options end");
        if (word == "Data") break;
        tessra::ScanSkipSpace(in);
        ReadOption(word, in);
    }
    while (tessra::ScanSkipSpace(in) == kLessonSeparator) {
        auto lesson = std::make_unique<CLessonRow>();
        lesson->Read(in, version);
        // The options are complete: the lesson is recounted and ordered while its entries are
        // fresh in the cache.
        AddLesson(std::move(lesson))->Recount(false);
    }
    // Only white space may follow the last lesson: anything else would end the reading early and
    // lose the lessons behind it.
    if (tessra::ScanSkipSpace(in) != tessra::kScanEnd) throw DocumentFormatError(kReasonNoLesson);
    return true;
}

void CStackFile::ReadOption(const std::string& keyword, std::istream& in)
{
    auto readFour = [&in](std::array<int, kAttributeCount>& values) {
        std::array<int, kAttributeCount> read{};
        for (int& value : read) value = tessra::ScanInt(in);
        values = read;
    };
    if (keyword == "TestOrder") {
        readFour(m_testOrder);
    } else if (keyword == "TestAutoSize") {
        readFour(m_testAutoSize);
    } else if (keyword == "LearnAutoSize") {
        readFour(m_learnAutoSize);
    } else if (keyword == "AttrNames") {
        if (tessra::ScanNonBlank(in) == tessra::kScanEnd) throw DocumentFormatError(tessra::kReasonEndsEarly);
        std::array<std::string, kAttributeCount> names;
        for (std::string& name : names) ReadAttrName(in, name);
        m_attrNames = names;
    } else if (keyword == "LocalStackSize") {
        m_localStackSize = tessra::ScanInt(in);
    } else if (keyword == "LocalStackFontAutoSize") {
        m_localStackFontAutoSize = tessra::ScanInt(in);
    } else if (keyword == "MatchListSize") {
        m_matchListSize = tessra::ScanInt(in);
    } else if (keyword == "UnknownAction") {
        m_unknownAction = tessra::ScanInt(in);
    } else if (keyword.size() == 9 && keyword.starts_with("Attr") && keyword.ends_with("Font") && keyword[4] >= '1' &&
               keyword[4] <= '4') {
        ReadFontRecord(in, m_attrFonts[Index(keyword[4] - '1')]);
    } else if (keyword == "ColorMode") {
        const int id = tessra::ScanInt(in);
        try {
            SetColorMode(id, false);
        } catch (const std::logic_error&) {
            throw DocumentFormatError("the color mode " + std::to_string(id) + " is unknown");
        }
    } else if (keyword == "CMDES") {
        ReadColorModeBlocks(in, 1);
    } else if (keyword == "CMDES2") {
        ReadColorModeBlocks(in, 2);
    } else {
        ReadLegacyColorOption(keyword, in);
    }
}

void CStackFile::ReadColorModeBlocks(std::istream& in, int version)
{
    // The same blocks as CColorModeParameter::ReadAll, each checked for its tag first, so that a
    // wrong tag gets the one message of this reader.
    const int last = version == 2 ? CColorModeSuccessCount::kId : CColorModeRepeatAdvisor::kId;
    for (int id = CColorModeRefreshDate::kId; id <= last; ++id) {
        std::streambuf& buffer = *in.rdbuf();
        const auto start = buffer.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
        std::string tag;
        if (!tessra::ScanWord(in, tag)) throw DocumentFormatError(tessra::kReasonEndsEarly);
        if (tag != CColorMode::kBlockTag) {
            throw DocumentFormatError("a color mode block starts with <" + Excerpt(tag) + ">");
        }
        if (start == std::streampos(std::streamoff(-1)) ||
            buffer.pubseekpos(start, std::ios_base::in) == std::streampos(std::streamoff(-1))) {
            throw DocumentFormatError("the color mode blocks cannot be read from this stream");
        }
        if (!m_colorModes.GetColorMode(id)->Read(in)) {
            throw DocumentFormatError(in.eof() ? tessra::kReasonEndsEarly : "a color mode block is damaged");
        }
    }
}

void CStackFile::ReadLegacyColorOption(const std::string& keyword, std::istream& in)
{
    CColorMode& refreshDate = *m_colorModes.GetColorMode(CColorModeRefreshDate::kId);
    auto& advisor = dynamic_cast<CColorModeRepeatAdvisor&>(*m_colorModes.GetColorMode(CColorModeRepeatAdvisor::kId));
    if (keyword == "NewColor") {
        refreshDate.SetColor(CColorMode::kColNew, static_cast<COLORREF>(tessra::ScanNumber(in, 0, kMaxColor)));
    } else if (keyword == "OldColor") {
        refreshDate.SetColor(CColorMode::kColOld, static_cast<COLORREF>(tessra::ScanNumber(in, 0, kMaxColor)));
    } else if (keyword == "OlderColor") {
        refreshDate.SetColor(CColorMode::kColHil, static_cast<COLORREF>(tessra::ScanNumber(in, 0, kMaxColor)));
    } else if (keyword == "ColorPeriod") {
        refreshDate.SetHiLin(tessra::ScanInt(in));
    } else if (keyword == "RepAdvLimits") {
        int intervals[CColorModeRepeatAdvisor::kIntervalCount] = {};
        for (int& interval : intervals) interval = tessra::ScanInt(in);
        advisor.SetIntervals(intervals);
    } else if (keyword == "RepAdvGroup") {
        const int group = tessra::ScanInt(in);
        if (group != CColorModeRepeatAdvisor::kGroupPromotionLevel && group != CColorModeRepeatAdvisor::kGroupSuccessRatio) {
            throw DocumentFormatError("the repetition group " + std::to_string(group) + " is unknown");
        }
        advisor.SetGroupMode(group);
    } else if (keyword == "RelativeDateDisplay") {
        dynamic_cast<CColorModeRefreshDate&>(refreshDate).SetRelativeDisplay(tessra::ScanNumber(in, 0, 1) == 1);
    }
    // Any other word is skipped; nothing more is read for it.
}

void CStackFile::ReadAttrName(std::istream& in, std::string& name)
{
    std::string read;
    for (;;) {
        const int c = tessra::ScanGet(in);
        if (c == tessra::kScanEnd) throw DocumentFormatError(tessra::kReasonEndsEarly);
        if (c == kNameSeparator) break;
        read += static_cast<char>(c);
    }
    name = std::move(read);
}

void CStackFile::ReadHeaderless(std::istream& in)
{
    bool lessons = false;
    while (tessra::ScanSkipSpace(in) == kLessonSeparator) {
        auto lesson = std::make_unique<CLessonRow>();
        lesson->Read(in, 1);
        // In file order; taking them over orders them by name.
        AddLesson(std::move(lesson));
        lessons = true;
    }

    // The trailer: two colours, the four test-order values and the attribute names, each part
    // optional; the first value that cannot be read ends it.
    enum class Stop { None, End, Junk };
    Stop stop = Stop::None;
    int numbers = 0;
    auto number = [&in, &stop, &numbers](std::int64_t minimum, std::int64_t maximum, std::int64_t& value) {
        if (stop != Stop::None) return false;
        if (tessra::ScanSkipSpace(in) == tessra::kScanEnd) {
            stop = Stop::End;
            return false;
        }
        try {
            value = tessra::ScanNumber(in, minimum, maximum);
            ++numbers;
            return true;
        } catch (const DocumentFormatError&) {
            stop = Stop::Junk;
            return false;
        }
    };
    CColorMode& refreshDate = *m_colorModes.GetColorMode(CColorModeRefreshDate::kId);
    std::int64_t value = 0;
    if (number(0, kMaxColor, value)) refreshDate.SetColor(CColorMode::kColOld, static_cast<COLORREF>(value));
    if (number(0, kMaxColor, value)) refreshDate.SetColor(CColorMode::kColNew, static_cast<COLORREF>(value));
    for (int& order : m_testOrder) {
        if (number(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value)) {
            order = static_cast<int>(value);
        }
    }
    if (stop == Stop::None && tessra::ScanSkipSpace(in) == kNameSeparator) {
        tessra::ScanGet(in);
        std::array<std::string, kAttributeCount> names;
        for (std::string& name : names) ReadAttrName(in, name);
        m_attrNames = names;
    }

    // Without a lesson, only a complete trailer makes a document; anything else is some other file.
    // Behind lessons, anything that is not the trailer is damage: it would end the reading early
    // and lose whatever follows.
    if (stop != Stop::Junk && tessra::ScanSkipSpace(in) == tessra::kScanEnd) return;
    if (!lessons) throw DocumentFormatError("this is not a Tessra document");
    if (stop == Stop::Junk) throw DocumentFormatError(numbers == 0 ? kReasonNoLesson : tessra::kReasonBrokenNumber);
    throw DocumentFormatError(kReasonDataAfterEnd);
}
