#pragma once
// The language services that the card model needs: the code pages and the file-dialog lists of the
// import and export formats, the dictionary-line form of the general font's character set and the
// dictionary window. The Japanese language support implements it and installs itself; until then
// the neutral services below answer.

#include "base/code_page.h"

#include <memory>
#include <string>

class ILanguagePort {
public:
    virtual ~ILanguagePort() = default;

    // The code page that the lines of the export format (1-based index of the export filter list)
    // are written in, each attribute converted into it from the code page of its column (EUC-JP
    // for the Japanese EUC formats); kCodePageNone for a format whose lines carry every attribute's
    // bytes as its column holds them.
    virtual int ExportCodePage(int /*format*/) { return tessra::kCodePageNone; }
    // The same for the lines of the import format (1-based index of the import filter list), each
    // attribute converted from it into the code page of its column.
    virtual int ImportCodePage(int /*format*/) { return tessra::kCodePageNone; }
    // True when the lines of the import format are held in a code page that a file in UTF-8 can be
    // told from (Shift-JIS, EUC); such a file is read as UTF-8 instead of that code page, each
    // attribute converted into the code page of its column. The neutral services take every file
    // as it stands.
    virtual bool RecognisesUtf8Import(int /*format*/) { return false; }

    // The dictionary (EDICT) line of kanji, reading and meaning; empty for a neutral character set.
    virtual std::string MakeEdictEntry(const std::string& kanji, const std::string& reading,
                                       const std::string& meaning) = 0;
    // Splits a dictionary line into kanji, reading and meaning; a neutral character set leaves the
    // three outputs as they are.
    virtual void SplitEdictEntry(const std::string& line, std::string& kanji, std::string& reading,
                                 std::string& meaning) = 0;
    // The same for a dictionary line held in the code page (a line of an import file in UTF-8 or
    // EUC-JP); the three texts stay in it.
    virtual void SplitEdictEntryInCodePage(const std::string& /*line*/, int /*codePage*/, std::string& /*kanji*/,
                                           std::string& /*reading*/, std::string& /*meaning*/)
    {
    }

    // The format lists of the import and export file dialogs ("description|pattern|" per format,
    // in format order). The neutral services offer one TAB-delimited format on each side.
    virtual std::string BuildImportFilter() { return "<TAB> delimited|*.*|"; }
    virtual std::string BuildExportFilter() { return "<TAB> delimited|*.*|"; }
    // Shows the dictionary window with the text, from which found words reach the selected stack;
    // the neutral services have no dictionary.
    virtual void ShowListCreator(const std::string& /*text*/) {}
};

// The neutral services: lines stay as they are, no dictionary lines.
class CNeutralLanguagePort : public ILanguagePort {
public:
    std::string MakeEdictEntry(const std::string&, const std::string&, const std::string&) override { return {}; }
    void SplitEdictEntry(const std::string&, std::string&, std::string&, std::string&) override {}
};

// The process-wide language services; the neutral ones until others are installed.
ILanguagePort& LanguagePort();
// Installs the language services for the process; null restores the neutral ones.
void InstallLanguagePort(std::shared_ptr<ILanguagePort> port);
