#pragma once
// The EDICT reader: searches one configured EDICT dictionary (EUC-JP text, one entry a line:
// headword, blank, reading in brackets, blank, glosses between slashes) for the terms of a query,
// one term a line of the query, and hands every hit over as a new card entry.
//
// Both ways find the same lines: those that hold a term (see LineMatches), each line once; the
// file's header line is never one. With an index file that matches the dictionary, and terms that
// all begin with a character that is not ASCII, the reader finds candidates by binary search in it
// (keys that begin with the term, letters without case, katakana as hiragana), reads their lines
// in file order (see CEdictKeyLines) and reports them term after term in key order. When the terms
// have so many keys that the scan costs less, it scans instead and reports the lines it found in
// the same key order (see CEdictScanOrder). Otherwise (no index, or a term that begins with ASCII)
// it scans the whole file, reading it in large blocks (lines whole, however long), and reports the
// lines in file order. An index that no longer matches its dictionary is not used, and the user is
// told so once.
//
// A reader keeps the memory of a search (the scan's block, the keys and held lines of a term with
// very many keys: megabytes) for its next search and frees it with itself: on a virtual machine
// the first touch of fresh memory can cost more than the work done in it.
//
// Use: Open (true: call Search until it gives no entry, then Close), for each configured file.

#include "dictionary/dict_file.h"
#include "dictionary/edict_entry.h"
#include "dictionary/edict_held_lines.h"
#include "dictionary/edict_index.h"
#include "dictionary/edict_key_lines.h"
#include "dictionary/edict_scan_order.h"
#include "dictionary/line_reader.h"
#include "japanese/jstring.h"
#include "model/stack_entry.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CEdictFile : public CDictFile {
public:
    CEdictFile();
    ~CEdictFile() override;

    // Starts a search of configured EDICT file n (profile "DictFiles") for the query (EUC, one
    // term a line). mode 0: a term anywhere in the line; otherwise exact (see Search). False, with
    // nothing left open, when the file is inactive, a term is shorter than two bytes, or the
    // dictionary cannot be opened (reported as "Edict file error" with the file and the reason:
    // missing, no permission); and when something that is no file stands at the path (a FIFO, a
    // device, a folder, refused by the guarded open) or the file's head holds no EDICT line
    // (EdictHeadProblem): told once in the process for each such path. True: the progress window
    // is open and the caller calls Close after its last Search.
    bool Open(const CJString& query, int n, int mode);
    // The same for a configuration given directly.
    bool Open(const CJString& query, const EdictFileInfo& info, int mode);
    // The next hit (entry, reading, cleaned meaning, common flag and word type from the line, EUC),
    // or null at the end or when the user pressed Stop. In exact mode a hit's headword or reading
    // equals a term, or its meaning equals it without case.
    std::unique_ptr<CStackEntry> Search();
    // Closes the files and the progress window.
    void Close();

    // Tests of the dictionary window's filters over the terms of the last query.
    // Some term equals the text.
    bool IsTerm(std::string_view text) const;
    // Some term occurs in the text starting at byte pos.
    bool TermAt(std::string_view text, int pos) const;
    // Some term ends the text.
    bool TermAtEnd(std::string_view text) const;

    const std::vector<std::string>& GetTerms() const { return m_terms; }
    int GetMode() const { return m_mode; }
    // The running search finds its lines through the index (else it scans the file; with a
    // matching index it then reports them in key order all the same).
    bool UsesIndex() const { return m_useIndex; }

    // Splits a query into its terms: one a line (CR LF, or LF alone), the white space at the start
    // of every further line skipped; a term "to X" adds "X" right behind it; a term that came
    // before is not taken again. False when a term is shorter than two bytes or there is none.
    static bool SplitQuery(std::string_view query, std::vector<std::string>& terms);
    // The card entry of a dictionary line (EUC).
    static std::unique_ptr<CStackEntry> MakeEntry(std::string_view line);
    // The line that starts at lineStart in the dictionary is a hit for the current terms and mode:
    // it is an entry (not the file's header line, IsEdictHeaderLine), some term occurs in it on a
    // character boundary (in the glosses also without case), and in exact mode the headword or the
    // reading equals it, or the meaning equals it without case. keyHoldsTerm: the caller knows
    // that a character of the line begins a term byte for byte (in the occurs mode that is enough).
    bool LineMatches(std::uint64_t lineStart, std::string_view line, bool keyHoldsTerm = false) const;

private:
    void CloseFiles();
    // Opens the configured index when it matches the dictionary, can answer the terms and finds
    // them faster than the scan (see CEdictKeyLines::ScanIsCheaper); m_keyRanges: their keys. When
    // it matches and has the terms' keys but the scan costs less, the scan is to report its lines
    // in key order (m_scanInKeyOrder, m_scanOrder).
    bool OpenIndex(const EdictFileInfo& info);
    bool EntryMatches(const CEdictEntry& entry) const;
    static std::unique_ptr<CStackEntry> MakeEntry(const CEdictEntry& edict);
    std::unique_ptr<CStackEntry> SearchIndex();
    std::unique_ptr<CStackEntry> SearchLinear();
    std::unique_ptr<CStackEntry> SearchLinearInKeyOrder();
    // The next held line as an entry; null after the last or when the user pressed Stop (not
    // asked once a Stop ended the scan that found the lines: they are reported).
    std::unique_ptr<CStackEntry> NextHeldLine();
    // The next line of the scan that is a hit, and following: where the line after it starts;
    // false at the end of the file or when the user pressed Stop (m_stopped).
    bool ScanNextLine(EdictLine& line, std::uint64_t& following);
    bool FillBuffer();

    std::unique_ptr<std::FILE, FileCloser> m_dict;
    std::uint64_t m_dictSize = 0;
    CEdictIndexFile m_index;
    std::unordered_set<std::uint64_t> m_reported;  // start offsets of the lines the index search gave
    std::vector<EdictKeyRange> m_keyRanges;        // the keys of each term
    CEdictKeyLines m_keyLines;                     // reads the lines of the current term's keys
    CEdictHeldLines m_heldLines;                   // hits in key order: the current term's, or the scan's
    bool m_scanInKeyOrder = false;                 // the scan holds its hits and reports them in key order
    CEdictScanOrder m_scanOrder;                   // the places of its hits
    bool m_scanDone = false;                       // it has found them all (or was stopped)
    bool m_stopped = false;                        // the user pressed Stop during the scan
    std::vector<std::string> m_terms;
    std::vector<std::string> m_lowerTerms;  // lower-cased terms for the scan; empty: no letter
    bool m_useIndex = true;
    int m_mode = 0;
    std::size_t m_curTerm = 0;  // the index search: the next term whose lines are read

    // The scan's block: whole lines up to m_whole, then the start of a line still being read;
    // m_blockStart: its offset in the file.
    std::vector<char> m_block;
    std::uint64_t m_blockStart = 0;
    std::size_t m_blockSize = 0;
    std::size_t m_scan = 0;
    std::size_t m_whole = 0;
    bool m_atEnd = false;
    std::vector<std::size_t> m_nextHit;  // per term: next occurrence in the block
};

// The process-wide EDICT reader of the lookup popup, made on first use.
CEdictFile& GetProcessEdictFile();
