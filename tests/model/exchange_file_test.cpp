// Export to and import from files, in every format of the language services.

#include "base/whole_file.h"
#include "model/document_file.h"
#include "tests/model/command_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/western_columns.h"

#include <array>
#include <fstream>

namespace tessra::test {
namespace {

const std::string kNihongo = "\x93\xFA\x96\x7B\x8C\xEA";                 // 日本語
const std::string kNihongoReading = "\x82\xC9\x82\xD9\x82\xF1\x82\xB2";  // にほんご
const std::string kNihongoEuc = "\xC6\xFC\xCB\xDC\xB8\xEC";
const std::string kNihongoReadingEuc = "\xA4\xCB\xA4\xDB\xA4\xF3\xA4\xB4";
// The second bytes of these two characters are 0x5B and 0x5C, the ASCII codes of "[" and "\". Code
// that looks at single bytes would take the first for the start of a reading in the dictionary
// format.
const std::string kZeSo = "\x83\x5B\x83\x5C";  // ゼソ: trail bytes "[" and "\"

std::string ReadFile(const std::string& path)
{
    std::string bytes;
    std::string error;
    EXPECT_TRUE(ReadWholeFile(path, kMaxDocumentBytes, bytes, error)) << error;
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Written in binary mode so that the line ends under test reach the file as given. The stream
    // closes at the end of the statement, so the file is complete before the import opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs the import and export commands of real documents against files in a temporary folder, with
// the EUC language services installed. The prompter's queue takes the place of the file dialog.
class ExchangeFileTest : public CommandTest {
protected:
    ExchangeFileTest()
    {
        InstallLanguagePort(std::make_shared<EucLanguagePort>());
        m_doc.AddLesson("Words");
    }

    // The choice is queued before the command runs, because the command asks for the file at once.
    // The format is the number of the chosen filter, counted from 1. Each call overwrites the same
    // file.
    void Import(CLevelStack* stack, const std::string& bytes, int format)
    {
        const std::string path = m_folder.File("import.txt");
        WriteFile(path, bytes);
        m_prompter->QueueFile(Chosen(path, format));
        stack->ImportCommand();
    }

    // The import's one report box, or none when the report is empty.
    void ExpectImportReport(const std::string& report)
    {
        // An empty report means that no box at all may have come. The count is over all messages
        // since the last clear, so a test with several imports has to clear them in between.
        if (report.empty()) {
            EXPECT_TRUE(m_prompter->messages.empty());
            return;
        }
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        EXPECT_EQ(m_prompter->messages[0].text, report);
        EXPECT_EQ(m_prompter->messages[0].caption, "Import");
    }

    Document m_doc;
    TempFolder m_folder;
};

TEST_F(ExchangeFileTest, SelectionExportWritesTheStacksOneAfterTheOther)
{
    AddWord(m_doc.Stack(0, 1), "taberu");
    AddWord(m_doc.Stack(0, 1), "nomu");
    AddWord(m_doc.Stack(0, 4), "miru");
    // The stack of level 4 is selected before that of level 1, and its word comes first in the
    // file. The stacks are thus written in the order in which they were selected, not by level.
    m_doc.Stack(0, 4)->GetCell().Select();
    m_doc.Stack(0, 1)->GetCell().Select();
    const std::string path = m_folder.File("export.txt");
    m_prompter->QueueFile(Chosen(path, 1));

    m_doc.file.ExportSelection();

    ASSERT_EQ(m_prompter->fileRequests.size(), 1u);
    EXPECT_TRUE(m_prompter->fileRequests[0].save);
    EXPECT_EQ(m_prompter->fileRequests[0].title, "Export - select the format");
    EXPECT_EQ(m_prompter->fileRequests[0].fileName, "export.txt");
    // The filter is a row of name and pattern pairs, and the chosen number counts the pairs: 1 is
    // sjis, 2 jfc, 3 euc and 4 edict. An import offers three formats only, where edict is 3.
    EXPECT_EQ(m_prompter->fileRequests[0].filter, "sjis|*.*|jfc|*.jfc|euc|*.jfc|edict|*.*|");
    EXPECT_EQ(ReadFile(path), "miru\tmiru-r\tmiru-m\tmiru-c\r\n"
                              "taberu\ttaberu-r\ttaberu-m\ttaberu-c\r\n"
                              "nomu\tnomu-r\tnomu-m\tnomu-c\r\n");
    EXPECT_TRUE(m_prompter->messages.empty());
}

TEST_F(ExchangeFileTest, EveryExportFormatImportsBackToTheSameEntries)
{
    CLevelStack* source = m_doc.Stack(0, 2);
    CStackEntry* word = AddWord(source, kNihongo);
    word->SetAttr2(kNihongoReading + kZeSo);
    // The text holds both a CR LF and a bare LF. Each would end the line in the file, so the first
    // is written as ^^ and the second as 0x1D followed by ^. The two marks differ so that the
    // import can bring back the same kind of break.
    word->SetAttr3("Japanese\r\nlanguage\nof Japan");
    word->SetAttr4("");
    AddWord(source, "plain");
    const struct {
        int exportFormat;
        int importFormat;
        bool euc;
        bool withComment;
    } cases[] = {{1, 1, false, true}, {2, 2, true, true}, {3, 2, true, true}, {4, 3, true, false}};
    // The numbers differ between the two directions: the export formats 2 and 3 are both read with
    // import format 2, and export format 4 with import format 3. The dictionary format has no
    // place for a comment, so the imported one must be empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exportFormat);
        const std::string path = m_folder.File("list" + std::to_string(c.exportFormat) + ".txt");
        m_prompter->QueueFile(Chosen(path, c.exportFormat));
        source->ExportCommand();
        EXPECT_EQ(m_prompter->fileRequests.back().fileName, "List.txt");
        const std::string bytes = ReadFile(path);
        // One CR LF ends every line, and nothing else.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2);
        EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
        EXPECT_TRUE(bytes.ends_with("\r\n"));
        EXPECT_EQ(bytes.find(kNihongoEuc) != std::string::npos, c.euc);
        EXPECT_NE(bytes.find("Japanese^^language\x1D^of Japan"), std::string::npos);

        // A new document for each format, so that entries of an earlier round do not add to the
        // count.
        Document target;
        target.AddLesson("In");
        m_prompter->QueueFile(Chosen(path, c.importFormat));
        target.Stack(0, 1)->ImportCommand();
        ASSERT_EQ(target.Stack(0, 1)->GetEntryCount(), 2);
        for (std::size_t i = 0; i < 2; ++i) {
            const CStackEntry& in = *target.Stack(0, 1)->GetEntries()[i];
            const CStackEntry& out = *source->GetEntries()[i];
            EXPECT_EQ(in.GetAttr1(), out.GetAttr1());
            EXPECT_EQ(in.GetAttr2(), out.GetAttr2());
            EXPECT_EQ(in.GetAttr3(), out.GetAttr3());
            EXPECT_EQ(in.GetAttr4(), c.withComment ? out.GetAttr4() : "");
        }
        EXPECT_TRUE(target.host.modified);
    }
    EXPECT_TRUE(m_prompter->messages.empty());
}

TEST_F(ExchangeFileTest, EucAndShiftJisFilesOfTheSameWordsImportAlike)
{
    Import(m_doc.Stack(0, 1), kNihongo + "\t" + kNihongoReading + "\tJapanese\t\r\n", 1);
    Import(m_doc.Stack(0, 2), kNihongoEuc + "\t" + kNihongoReadingEuc + "\tJapanese\t\r\n", 2);
    Import(m_doc.Stack(0, 3), kNihongoEuc + " [" + kNihongoReadingEuc + "] /Japanese/\r\n", 3);
    // The first file holds Shift-JIS and the others EUC, yet all three must end as the same
    // Shift-JIS bytes in the document. The empty part after "Japanese" is the missing comment.
    const std::vector<std::string> expected = {kNihongo + "|" + kNihongoReading + "|Japanese||0|0|0"};
    EXPECT_EQ(Describe(m_doc.Stack(0, 1)), expected);
    EXPECT_EQ(Describe(m_doc.Stack(0, 2)), expected);
    EXPECT_EQ(Describe(m_doc.Stack(0, 3)), expected);
}

TEST_F(ExchangeFileTest, BrokenLinesAreSkippedAndCounted)
{
    // A line without meanings breaks the dictionary format, and a zero byte breaks any line of the
    // second file, whereas a blank line is passed over without being counted. The second file is
    // built with its length, 17 bytes, since a plain literal would end at the first zero byte. Its
    // lines "c" and "a", "b" show that missing fields are accepted. An empty or blank file gives
    // no message, unlike one with only unusable lines.
    const struct {
        int format;
        std::string file;
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {3, "one [ichi] /one/\r\n\r\nno meanings here\r\ntwo [ni] /two/\r\n", {"one", "two"},
         "2 entries were imported; 1 line was not in the chosen format and skipped."},
        {1, std::string("a\tb\r\n\0\0\0\r\nc\r\nd\0\r\n", 17), {"a", "c"},
         "2 entries were imported; 2 lines were not in the chosen format and skipped."},
        {3, "no meanings\r\nnone either\r\n", {}, "The file holds no entries in the chosen format. Nothing was imported."},
        {1, "", {}, ""},
        {2, " \t \r\n\r\n\n", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Document doc;
        doc.AddLesson("L");
        m_prompter->messages.clear();
        Import(doc.Stack(0, 1), c.file, c.format);
        EXPECT_EQ(Words(doc.Stack(0, 1)), c.words);
        // The document counts as changed only if at least one entry came in, so a file of broken
        // lines must not lead to a question about saving.
        EXPECT_EQ(doc.host.modified, !c.words.empty());
        ExpectImportReport(c.message);
    }
}

TEST_F(ExchangeFileTest, LineEndsOfImportedFiles)
{
    // A file reads as a Windows text file: CR LF ends a line, and so does the CR CR LF of an export
    // written through a text-mode stream; a bare LF ends a line too. Any other CR stays.
    const std::vector<std::string> twoWords = {"a|b|c||0|0|0", "d|e|f|g|0|0|0"};
    // The mixed file ends its four lines in four ways, with CR LF, CR CR LF, a bare LF and the end
    // of the file, and each must bring one entry. In the last row the CR between a and b stays in
    // the word, while the two before the LF are dropped.
    const struct {
        const char* name;
        int format;
        std::string file;
        std::vector<std::string> entries;
    } cases[] = {
        {"CR LF", 1, "a\tb\tc\t\r\nd\te\tf\tg\r\n", twoWords},
        {"CR CR LF", 1, "a\tb\tc\t\r\r\nd\te\tf\tg\r\r\n", twoWords},
        {"CR CR LF in EUC", 2, "a\tb\tc\t\r\r\nd\te\tf\tg\r\r\n", twoWords},
        {"CR CR LF with a line break", 1, "x^^y\tb\tc\td\r\r\n", {"x\r\ny|b|c|d|0|0|0"}},
        {"mixed, the last line unended", 1, "a\tb\tc\t\r\nd\te\tf\tg\r\r\nh\ti\tj\tk\nl\tm\tn\to",
         {"a|b|c||0|0|0", "d|e|f|g|0|0|0", "h|i|j|k|0|0|0", "l|m|n|o|0|0|0"}},
        {"a CR inside a field", 1, "a\rb\tc\td\te\r\r\n", {"a\rb|c|d|e|0|0|0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        doc.AddLesson("L");
        Import(doc.Stack(0, 1), c.file, c.format);
        EXPECT_EQ(Describe(doc.Stack(0, 1)), c.entries);
    }
}

TEST_F(ExchangeFileTest, Utf8FilesReadAsShiftJisOrEucAreConverted)
{
    const std::string taberu = "\xE9\xA3\x9F\xE3\x81\xB9\xE3\x82\x8B";         // 食べる in UTF-8
    const std::string taberuReading = "\xE3\x81\x9F\xE3\x81\xB9\xE3\x82\x8B";  // たべる
    const std::string cafe = "caf\xC3\xA9";                                     // é: no Shift-JIS
    const std::string hangul = "\xED\x95\x9C";
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    const std::string tabLine = taberu + "\t" + taberuReading + "\tto eat\t\r\n";
    const std::vector<std::string> taberuEntry = {"\x90\x48\x82\xD7\x82\xE9|\x82\xBD\x82\xD7\x82\xE9|to eat||0|0|0"};
    // UTF-8 is recognised whichever format was chosen, and a byte order mark must not become part
    // of the first word. In the row with lost characters é is cut from "café", and the Korean word
    // disappears completely; its entry is still imported, with an empty first attribute. That
    // makes 3 entries, of which 2 lost something. The parts of a longer report are joined by
    // semicolons.
    const struct {
        const char* name;
        int format;
        std::string file;
        std::vector<std::string> entries;
        std::string message;
    } cases[] = {
        {"as Shift-JIS", 1, tabLine, taberuEntry, ""},
        {"as EUC", 2, tabLine, taberuEntry, ""},
        {"as EUC dictionary lines", 3, taberu + " [" + taberuReading + "] /to eat/\n", taberuEntry, ""},
        {"with a byte order mark", 1, byteOrderMark + tabLine, taberuEntry, ""},
        {"only ASCII and a byte order mark", 1, byteOrderMark + "a\tb\tc\td\r\n", {"a|b|c|d|0|0|0"}, ""},
        {"characters Shift-JIS cannot hold", 2, cafe + "\tkafe\tcoffee\t\r\n" + tabLine + hangul + "\thanguru\t\t\r\n",
         {"caf|kafe|coffee||0|0|0", taberuEntry[0], "|hanguru|||0|0|0"},
         "3 entries were imported; 2 entries lost characters that a field's code page cannot hold (they were left "
         "out)."},
        {"no line Shift-JIS holds whole", 1, cafe + "\tkafe\tcoffee\t\r\n", {"caf|kafe|coffee||0|0|0"},
         "1 entry was imported; 1 entry lost characters that a field's code page cannot hold (they were left out)."},
        {"both kinds of bad lines", 3,
         taberu + " [" + taberuReading + "] /to eat/\nno meanings\n" + cafe + " [kafe] /coffee/\n",
         {taberuEntry[0], "caf|kafe|coffee||0|0|0"},
         "2 entries were imported; 1 line was not in the chosen format and skipped; 1 entry lost characters that a "
         "field's code page cannot hold (they were left out)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        doc.AddLesson("L");
        m_prompter->messages.clear();
        Import(doc.Stack(0, 1), c.file, c.format);
        EXPECT_EQ(Describe(doc.Stack(0, 1)), c.entries);
        EXPECT_EQ(doc.host.modified, !c.entries.empty());
        ExpectImportReport(c.message);
    }

    // The neutral services take every file as it stands.
    InstallLanguagePort(nullptr);
    // Without the language services nothing is converted, so the word is expected as the same
    // UTF-8 bytes that stood in the file.
    Import(m_doc.Stack(0, 1), tabLine, 1);
    EXPECT_EQ(Words(m_doc.Stack(0, 1)), std::vector<std::string>{taberu});
}

// A learner's word list in UTF-8, read as "[Shift-JIS] <TAB> separated" or as an EUC format:
// every line brings its entry. Each attribute is converted into the code page of its column's font,
// so a Western Meaning column keeps the ï that Shift-JIS cannot hold; only what the column's code
// page cannot hold (ï in a Japanese column, an emoji in any column) is left out, and the learner is
// told once, after the import, how many entries lost characters.
TEST_F(ExchangeFileTest, AUtf8WordListBringsEveryEntryAndLeavesOutOnlyWhatAColumnCannotHold)
{
    const std::string neko = "\xE3\x81\xAD\xE3\x81\x93";  // ねこ
    const std::string inu = "\xE3\x81\x84\xE3\x81\xAC";   // いぬ
    const std::string tori = "\xE3\x81\xA8\xE3\x82\x8A";  // とり
    const std::string bird = "\xF0\x9F\x90\xA6";          // an emoji, in no code page of a document
    const std::string naive = "na\xC3\xAFve";
    const std::string nekoSjis = "\x82\xCB\x82\xB1";
    const std::string inuSjis = "\x82\xA2\x82\xCA";
    const std::string toriSjis = "\x82\xC6\x82\xE8";
    const std::string wordList = neko + "\t" + neko + "\tcat\r\n" + inu + "\t" + inu + "\tdog " + naive + "\r\n" + tori +
                                 "\t" + tori + "\tbird\r\n";
    const std::string dictionaryList = neko + " [" + neko + "] /cat/\n" + inu + " [" + inu + "] /dog " + naive +
                                       "/\n" + tori + " [" + tori + "] /bird/\n";
    const std::string cat = nekoSjis + "|" + nekoSjis + "|cat||0|0|0";
    const std::string birdEntry = toriSjis + "|" + toriSjis + "|bird||0|0|0";
    // In the Western column ï becomes the single byte 0xEF. In a Japanese column only this
    // character goes, so "naïve" is read as "nave" and the rest of the entry is untouched.
    const std::vector<std::string> westernEntries = {cat, inuSjis + "|" + inuSjis + "|dog na\xEFve||0|0|0", birdEntry};
    const std::vector<std::string> japaneseEntries = {cat, inuSjis + "|" + inuSjis + "|dog nave||0|0|0", birdEntry};
    const std::string oneLostCharacters =
        "3 entries were imported; 1 entry lost characters that a field's code page cannot hold (they were left out).";
    // In the emoji row the first three bytes of neko are its first character, so the emoji stands
    // between two whole characters and the reading is complete again once it is gone. In the
    // separator row 0x1D and 0x1E, which divide fields in the document file, are replaced by
    // blanks, or saving the entry would break it apart. This is not counted as a loss, so no
    // message comes.
    const struct {
        const char* name;
        int format;
        bool westernMeaning;
        std::string file;
        std::vector<std::string> entries;
        std::string message;
    } cases[] = {
        {"Japanese columns", 1, false, wordList, japaneseEntries, oneLostCharacters},
        {"a Western meaning column", 1, true, wordList, westernEntries, ""},
        {"as EUC, a Western meaning column", 2, true, wordList, westernEntries, ""},
        {"as EUC, Japanese columns", 2, false, wordList, japaneseEntries, oneLostCharacters},
        {"as dictionary lines, a Western meaning column", 3, true, dictionaryList, westernEntries, ""},
        {"as dictionary lines, Japanese columns", 3, false, dictionaryList, japaneseEntries, oneLostCharacters},
        {"an emoji in a Japanese and in a Western column", 1, true,
         neko + "\t" + neko.substr(0, 3) + bird + neko.substr(3) + "\tcat\r\n" + tori + "\t" + tori + "\tbird" + bird + "\r\n",
         {cat, birdEntry},
         "2 entries were imported; 2 entries lost characters that a field's code page cannot hold (they were left out)."},
        {"separators of the document file", 1, false,
         neko + "\x1Dx\t" + neko + "\tcat\x1E\r\n",
         {nekoSjis + " x|" + nekoSjis + "|cat ||0|0|0"}, ""},
        {"a line break and a line not in the format beside them", 3, false,
         neko + "^^" + tori + " [" + neko + "] /cat/\nno meanings\n" + inu + " [" + inu + "] /dog " + naive + "/\n",
         {nekoSjis + "\r\n" + toriSjis + "|" + nekoSjis + "|cat||0|0|0", japaneseEntries[1]},
         "2 entries were imported; 1 line was not in the chosen format and skipped; 1 entry lost characters that a "
         "field's code page cannot hold (they were left out)."},
    };
    const ScopedEnglishSystem english;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        doc.AddLesson("L");
        // Set before the import, which looks up the code page of each column while it converts.
        // Only the third column is Western; the default fonts of the others are treated as
        // Japanese.
        if (c.westernMeaning) doc.file.SetAttrFonts({LogFont{}, LogFont{}, WesternFont(), LogFont{}});
        m_prompter->messages.clear();
        Import(doc.Stack(0, 1), c.file, c.format);
        EXPECT_EQ(Describe(doc.Stack(0, 1)), c.entries);
        ExpectImportReport(c.message);
        if (!c.message.empty()) {
            EXPECT_EQ(m_prompter->messages[0].icon, PromptIcon::Warning);
        }
    }
}

// A document whose Meaning column has a Western font holds its meanings as CP1252 bytes, many of
// which are Shift-JIS lead bytes (the ï of "naïve" is one). The Shift-JIS format writes and reads
// every column's bytes as they are; the EUC formats convert each attribute from the code page of its
// own column into EUC-JP and back, and leave out what EUC-JP cannot hold (½ and €), which the learner
// is told once after the export.
TEST_F(ExchangeFileTest, EachAttributeTravelsInTheCodePageOfItsColumn)
{
    const std::string inu = "\x8C\xA2";                  // 犬
    const std::string inuReading = "\x82\xA2\x82\xCA";   // いぬ
    const std::string han = "\x94\xBC";                  // 半
    const std::string hanReading = "\x82\xCD\x82\xF1";   // はん
    const std::string aiLines = "\x82\xA0\r\n\x82\xA2";  // あ, a line break, い
    const std::string naive = "dog na\xEFve";            // CP1252
    const std::string half = "half \xBD \x80 coin";      // ½ and € in CP1252; EUC-JP has neither
    const std::string inuEuc = "\xB8\xA4";
    const std::string inuReadingEuc = "\xA4\xA4\xA4\xCC";
    const std::string hanEuc = "\xC8\xBE";
    const std::string hanReadingEuc = "\xA4\xCF\xA4\xF3";
    // In EUC-JP the byte 0x8F announces a character of JIS X 0212, so ï takes three bytes here.
    const std::string naiveEuc = "dog na\x8F\xAB\xC1ve";  // ï from JIS X 0212
    // Leaving out ½ and € keeps the blanks around them, which is why three blanks follow one
    // another.
    const std::string halfLeft = "half   coin";
    const std::string eucTabFile = inuEuc + "\t" + inuReadingEuc + "\t" + naiveEuc + "\t\xA4\xA2^^\xA4\xA4\r\n" + hanEuc +
                                   "\t" + hanReadingEuc + "\t" + halfLeft + "\t\r\n";
    // What the export left out is gone for good: the second entry comes back as "half   coin". The
    // Shift-JIS row below copies the bytes of each column unchanged and therefore gets ½ and €
    // back.
    const std::vector<std::string> eucTabEntries = {inu + "|" + inuReading + "|" + naive + "|" + aiLines + "|0|0|0",
                                                    han + "|" + hanReading + "|" + halfLeft + "||0|0|0"};
    const std::string exportReport =
        "2 entries were exported; 1 entry lost characters that the file's code page cannot hold (they were left out).";
    const struct {
        const char* name;
        int exportFormat;
        int importFormat;
        std::string file;
        std::string message;               // after the export
        std::vector<std::string> entries;  // imported back
    } cases[] = {
        {"Shift-JIS TAB", 1, 1,
         inu + "\t" + inuReading + "\t" + naive + "\t\x82\xA0^^\x82\xA2\r\n" + han + "\t" + hanReading + "\t" + half +
             "\t\r\n",
         "",
         {inu + "|" + inuReading + "|" + naive + "|" + aiLines + "|0|0|0", han + "|" + hanReading + "|" + half + "||0|0|0"}},
        {"EUC TAB", 3, 2, eucTabFile, exportReport, eucTabEntries},
        {"EUC JFC cards", 2, 2, eucTabFile, exportReport, eucTabEntries},
        {"EDICT", 4, 3,
         inuEuc + " [" + inuReadingEuc + "] /" + naiveEuc + "/\r\n" + hanEuc + " [" + hanReadingEuc + "] /" + halfLeft +
             "/\r\n",
         exportReport,
         {inu + "|" + inuReading + "|" + naive + "||0|0|0", han + "|" + hanReading + "|" + halfLeft + "||0|0|0"}},
    };
    const ScopedEnglishSystem english;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        doc.AddLesson("L");
        doc.file.SetAttrFonts({LogFont{}, LogFont{}, WesternFont(), LogFont{}});
        CLevelStack* source = doc.Stack(0, 1);
        // The empty comment is written as std::string() and not as "", because both arrays must be
        // deduced as arrays of four strings to stand in one list.
        for (const auto& attributes : {std::array{inu, inuReading, naive, aiLines},
                                       std::array{han, hanReading, half, std::string()}}) {
            auto* entry = new CStackEntry();
            for (int i = 0; i < 4; ++i) entry->SetAttribute(i, attributes[static_cast<std::size_t>(i)]);
            source->AddEntry(entry, 1);
        }
        m_prompter->messages.clear();
        const std::string path = m_folder.File("export.txt");
        m_prompter->QueueFile(Chosen(path, c.exportFormat));
        source->ExportCommand();
        EXPECT_EQ(ReadFile(path), c.file);
        if (c.message.empty()) {
            EXPECT_TRUE(m_prompter->messages.empty());
        } else {
            ASSERT_EQ(m_prompter->messages.size(), 1u);
            EXPECT_EQ(m_prompter->messages[0].text, c.message);
            EXPECT_EQ(m_prompter->messages[0].caption, "Export");
            EXPECT_EQ(m_prompter->messages[0].icon, PromptIcon::Warning);
        }

        // Cleared so that the check after the import sees only what the import reports. It must
        // report nothing, since what does not fit was already left out by the export.
        m_prompter->messages.clear();
        m_prompter->QueueFile(Chosen(path, c.importFormat));
        // Imported into another stack of the same document, so the same column fonts decide the
        // code pages on the way in and on the way out.
        doc.Stack(0, 2)->ImportCommand();
        EXPECT_EQ(Describe(doc.Stack(0, 2)), c.entries);
        EXPECT_TRUE(m_prompter->messages.empty());
    }
}

// Export selection writes the entries of every selected stack and tells once, for all of them, how
// many lost characters.
TEST_F(ExchangeFileTest, SelectionExportTellsOnceHowManyEntriesLostCharacters)
{
    const ScopedEnglishSystem english;
    m_doc.file.SetAttrFonts({LogFont{}, LogFont{}, WesternFont(), LogFont{}});
    // 0x80 is € and 0xBD is ½ in the Western column, and EUC-JP holds neither. The first meaning
    // shrinks to "1" and the third becomes empty, but its two tabs stay in the line so that the
    // comment keeps its place.
    AddWord(m_doc.Stack(0, 1), "a")->SetAttr3("1\x80");
    AddWord(m_doc.Stack(0, 1), "b");
    AddWord(m_doc.Stack(0, 3), "c")->SetAttr3("\xBD");
    m_doc.Stack(0, 1)->GetCell().Select();
    m_doc.Stack(0, 3)->GetCell().Select();
    const std::string path = m_folder.File("export.txt");
    m_prompter->QueueFile(Chosen(path, 3));

    m_doc.file.ExportSelection();

    EXPECT_EQ(ReadFile(path), "a\ta-r\t1\ta-c\r\nb\tb-r\tb-m\tb-c\r\nc\tc-r\t\tc-c\r\n");
    ASSERT_EQ(m_prompter->messages.size(), 1u);
    EXPECT_EQ(m_prompter->messages[0].text,
              "3 entries were exported; 2 entries lost characters that the file's code page cannot hold (they were left "
              "out).");
}

// An EUC file may hold what a column's code page lacks: ï (JIS X 0212) in a Japanese column, a kanji
// in a Western one. Only that character is left out, and the import tells it once.
TEST_F(ExchangeFileTest, AnEucFileLeavesOutOnlyWhatAColumnCannotHold)
{
    const std::string inuEuc = "\xB8\xA4";
    const std::string naiveEuc = "na\x8F\xAB\xC1ve";
    const ScopedEnglishSystem english;
    m_doc.file.SetAttrFonts({LogFont{}, LogFont{}, WesternFont(), LogFont{}});
    // The reading column is Japanese and loses ï, while the Western meaning column keeps ï and
    // loses the kanji, leaving the blank before it. The entry lost characters in two fields but is
    // counted once, and "plain" lost none: 2 entries, 1 with a loss.
    Import(m_doc.Stack(0, 1), inuEuc + "\t" + naiveEuc + "\t" + naiveEuc + " " + inuEuc + "\t\r\nplain\t\t\t\r\n", 2);
    Import(m_doc.Stack(0, 2), inuEuc + " [" + naiveEuc + "] /" + naiveEuc + "/\r\n", 3);
    EXPECT_EQ(Describe(m_doc.Stack(0, 1)), (std::vector<std::string>{"\x8C\xA2|nave|na\xEFve ||0|0|0", "plain||||0|0|0"}));
    EXPECT_EQ(Describe(m_doc.Stack(0, 2)), std::vector<std::string>{"\x8C\xA2|nave|na\xEFve||0|0|0"});
    // The messages are not cleared between the two imports, so there is one report for each.
    ASSERT_EQ(m_prompter->messages.size(), 2u);
    EXPECT_EQ(m_prompter->messages[0].text,
              "2 entries were imported; 1 entry lost characters that a field's code page cannot hold (they were left out).");
    EXPECT_EQ(m_prompter->messages[1].text,
              "1 entry was imported; 1 entry lost characters that a field's code page cannot hold (they were left out).");
}

TEST_F(ExchangeFileTest, FilesThatCannotBeUsedAreReported)
{
    CLevelStack* stack = m_doc.Stack(0, 1);
    AddWord(stack, "kept");
    // Reset after the word is added, so that a change seen at the end can only come from the
    // commands below.
    m_doc.host.modified = false;

    // No file is queued, so the dialog counts as cancelled: the request can be checked, and no
    // message may follow.
    stack->ImportCommand();  // cancelled
    ASSERT_EQ(m_prompter->fileRequests.size(), 1u);
    EXPECT_FALSE(m_prompter->fileRequests[0].save);
    EXPECT_EQ(m_prompter->fileRequests[0].title, "Import - select the file and the format");
    EXPECT_EQ(m_prompter->fileRequests[0].fileName, "*.*");
    EXPECT_EQ(m_prompter->fileRequests[0].filter, "sjis|*.*|euc|*.*|edict|*.*|");
    EXPECT_TRUE(m_prompter->messages.empty());

    const std::string existing = m_folder.File("existing.txt");
    WriteFile(existing, "keep me");
    // The paths are a folder, a missing file, a device that never ends, and a file in a folder
    // that does not exist. The last two rows use a readable file with format numbers beyond those
    // the dialogs offer. Each must end in exactly one message, also the endless device, which must
    // not keep the import reading forever.
    const struct {
        bool import;
        std::string path;
        int format;
        std::string start;
    } cases[] = {
        {true, m_folder.Path().string(), 1, "Can't import the file "},
        {true, m_folder.File("missing.txt"), 1, "Can't import the file "},
        {true, "/dev/zero", 1, "Can't import the file "},
        {false, m_folder.File("no/such/folder.txt"), 1, "Can't export to the file "},
        {false, existing, 6, "Export type not yet implemented"},
        {true, existing, 5, "Not implemented"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        m_prompter->messages.clear();
        m_prompter->QueueFile(Chosen(c.path, c.format));
        if (c.import) stack->ImportCommand();
        else stack->ExportCommand();
        ASSERT_EQ(m_prompter->messages.size(), 1u);
        // Only the beginning is compared; the full text is printed if the check fails.
        EXPECT_TRUE(m_prompter->messages[0].text.starts_with(c.start)) << m_prompter->messages[0].text;
    }
    // After all the failures the stack, its unchanged state and the existing file must be as
    // before. The last check shows that an export in an unknown format gives up before it empties
    // the file.
    EXPECT_EQ(Words(stack), std::vector<std::string>{"kept"});
    EXPECT_FALSE(m_doc.host.modified);
    EXPECT_EQ(ReadFile(existing), "keep me");
}

}  // namespace
}  // namespace tessra::test
