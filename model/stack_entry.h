#pragma once
// One card: four attribute texts (Shift-JIS bytes), the test history and the level stack that
// holds it. The entry writes and reads itself as a record of the document file and as an exchange
// line for import, export and the clipboard.

#include "base/clock.h"
#include "base/log_font.h"
#include "model/exchange_text.h"

#include <cstdint>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

class CLevelStack;
class IPrintSurface;

class CStackEntry {
public:
    static constexpr int kAttributeCount = 4;
    static constexpr int kTestStateAttribute = 4;  // the derived attribute: test state as text

    explicit CStackEntry(CLevelStack* owner = nullptr, std::uint32_t id = 0);
    CStackEntry(const CStackEntry& other);
    CStackEntry& operator=(const CStackEntry& other);
    virtual ~CStackEntry() = default;

    // Copies attributes, date, id, common flag, counts and owner; never the word type.
    void Assign(const CStackEntry& other);

    std::uint32_t GetId() const { return m_id; }

    // Attributes 0 to 3; index 4 is the test-state text; other indexes give and take nothing.
    std::string GetAttribute(int index) const;
    // Attributes 0 to 3 without a copy, valid until the attribute changes; empty for other indexes.
    std::string_view ViewAttribute(int index) const
    {
        return index >= 0 && index < kAttributeCount ? std::string_view(m_attributes[index]) : std::string_view();
    }
    void SetAttribute(int index, const std::string& text);
    std::string GetAttr1() const { return m_attributes[0]; }
    std::string GetAttr2() const { return m_attributes[1]; }
    std::string GetAttr3() const { return m_attributes[2]; }
    std::string GetAttr4() const { return m_attributes[3]; }
    void SetAttr1(std::string text) { m_attributes[0] = std::move(text); }
    void SetAttr2(std::string text) { m_attributes[1] = std::move(text); }
    void SetAttr3(std::string text) { m_attributes[2] = std::move(text); }
    void SetAttr4(std::string text) { m_attributes[3] = std::move(text); }

    void SetCommon(bool common) { m_common = common; }
    bool IsCommon() const { return m_common; }
    void SetWordType(std::string wordType) { m_wordType = std::move(wordType); }
    const std::string& GetWordType() const { return m_wordType; }
    void SetOwner(CLevelStack* owner) { m_owner = owner; }
    CLevelStack* GetOwner() const { return m_owner; }

    // Test history.
    // The counts stop at the largest value instead of wrapping round.
    void AddSuccess() { if (m_successes < std::numeric_limits<std::int32_t>::max()) ++m_successes; }
    void AddFailure() { if (m_failures < std::numeric_limits<std::int32_t>::max()) ++m_failures; }
    std::int32_t GetSuccesses() const { return m_successes; }
    std::int32_t GetFailures() const { return m_failures; }
    void SetSuccesses(std::int32_t count) { m_successes = count; }
    void SetFailures(std::int32_t count) { m_failures = count; }
    void ResetCounters();
    tessra::Seconds GetRefreshDate() const { return m_refreshDate; }
    void SetRefreshDate(tessra::Seconds date) { m_refreshDate = date; }
    void Refresh();                          // refresh date = now
    int GetAgeDays() const;                  // whole local days since the refresh date; 0 when never
    void SetAgeDays(int days);               // refresh date = now - days * 86400
    int GetFailurePercent() const;           // 0 for an entry that was never tested

    // The test state as text: "2 days   »5»   «1«" (with the bytes 0xBB and 0xAB).
    std::string GetTestStateText() const;
    bool SetTestStateText(const std::string& text);
    std::string TestStateTooltip() const;
    static std::string FormatTestState(int days, int successes, int failures);
    // Accepts "2 days   »5»   «1«" with any blanks between the items, or none where the items stay
    // apart; text behind the last mark is ignored. The out-arguments change only on success.
    static bool ParseTestState(const std::string& text, int& days, int& successes, int& failures);

    // Search helpers of the find dialog and the dictionary window.
    // Appends "entry (reading)  -  translation" (" (reading)" only with a reading) in UTF-8, each
    // attribute converted from the code page of its column.
    void AppendEntryText(std::string& utf8, const ColumnCodePages& codePages) const;
    bool IsSameEntry(const CStackEntry& other) const;

    // The entry record of the document file; Read starts behind the record's leading 0x1E.
    // Read takes the record whole or not at all: on a record that is cut short or holds a date or
    // count that is not a decimal number, the entry keeps every field it had and the stream is
    // left failed.
    virtual std::ostream& Write(std::ostream& out) const;
    virtual std::istream& Read(std::istream& in);

    // Exchange lines (import, export, clipboard). A CR LF inside an attribute travels as "^^", a
    // lone LF as the group separator 0x1D followed by "^". No attribute takes in that separator,
    // so a lone LF always comes back as the byte it was, and texts with "^^" read as they always
    // did.
    static std::string EscapeNewlines(const std::string& text);
    static std::string UnescapeNewlines(const std::string& text);
    // The same for a text in the code page (a line of an EUC-JP export file: 51932; of a UTF-8
    // import file: 65001).
    static std::string EscapeNewlines(const std::string& text, int codePage);
    static std::string UnescapeNewlines(const std::string& text, int codePage);
    // The attribute as an exchange line carries it: a TAB or a separator of the document file that
    // an older file holds in it travels as a blank (it would end the field or pose as an escape),
    // then the line breaks are escaped.
    std::string GetAttr1Escaped() const { return EscapedAttribute(0); }
    std::string GetAttr2Escaped() const { return EscapedAttribute(1); }
    std::string GetAttr3Escaped() const { return EscapedAttribute(2); }
    std::string GetAttr4Escaped() const { return EscapedAttribute(3); }
    void SetAttr1Unescaped(const std::string& text) { m_attributes[0] = UnescapeNewlines(text); }
    void SetAttr2Unescaped(const std::string& text) { m_attributes[1] = UnescapeNewlines(text); }
    void SetAttr3Unescaped(const std::string& text) { m_attributes[2] = UnescapeNewlines(text); }
    void SetAttr4Unescaped(const std::string& text) { m_attributes[3] = UnescapeNewlines(text); }
    // Removes the first TAB-separated field from the line and returns it.
    static std::string TakeField(std::string& line);
    // Writes the entry, whose attributes are held in the code pages of the columns, as a line of the
    // export type: where the type's lines have a code page of their own (the language services'
    // ExportCodePage: EUC-JP), each attribute is converted into it from the code page of its
    // column, leaving out the characters it cannot hold (leftOut tells whether any were); other
    // types carry the attributes' bytes as they are.
    void ExportLineFrom(std::ostream& out, int type, const ColumnCodePages& columns, bool& leftOut) const;
    // ExportLineFrom and ImportLineFrom for an entry of Shift-JIS columns (the dictionary's, the
    // kanji cards', the stack exchange text); ImportLine reads one line of the stream.
    void ExportLine(std::ostream& out, int type) const;
    bool ImportLine(std::istream& in, int type);
    // Sets the entry from a line of the import type without its line end, whose attributes are held
    // in the code pages lineColumns (ImportLineColumns of the type; kUtf8Columns for a line of an
    // import file in UTF-8; the columns of another document for the clipboard's stack text), for an
    // entry of the columns: an attribute held in another code page than its column's is converted
    // into that one, leaving out the characters it cannot hold; leftOut tells whether any were.
    // False for an unknown type.
    bool ImportLineFrom(std::string line, int type, const ColumnCodePages& lineColumns, const ColumnCodePages& columns,
                        bool& leftOut);

    // Printing, kept by CEntryPrinter: draws the entry as item `index` of the page, as a card
    // (mode 0) or a list row (mode 1), and answers as CEntryPrinter::PrintPage does.
    int PrintPage(IPrintSurface& surface, int mode, int index) const;
    static void SetPrintFonts(const tessra::LogFont* lf0, const tessra::LogFont* lf1, const tessra::LogFont* lf2,
                              const tessra::LogFont* lf3);
    static void SetPrintFont(int index, const tessra::LogFont* lf);
    static void MakePrintFont(int index, int height);
    static void ReleasePrintFonts();

private:
    std::string EscapedAttribute(int index) const;
    // The attribute as a line of the code page lineCodePage carries it: converted from the code page
    // of its column, then escaped; kCodePageNone: the attribute's own bytes, escaped.
    std::string ExportedAttribute(int index, int columnCodePage, int lineCodePage, bool& leftOut) const;

    std::uint32_t m_id;
    std::string m_attributes[kAttributeCount];
    bool m_common = true;
    std::string m_wordType;
    CLevelStack* m_owner;
    tessra::Seconds m_refreshDate = 0;
    std::int32_t m_successes = 0;
    std::int32_t m_failures = 0;
};
