#pragma once
// The base of the dictionary readers and the dictionary configuration in the profile.
//
// A reader knows the profile value that names its file (section "DictFiles") and drives a progress
// window while it scans a file: a pass counts its lines, steps the bar at every tenth of the
// expected line count and asks the window now and then whether the user pressed Stop (every ~1,000
// lines or ~25 ms, not after every line, so that asking costs nothing beside the scan).
//
// The EDICT files are stored as "EdictCount" and one record per file, "Edict" followed by the
// single character whose code is '1' plus the file number (Edict1 .. Edict9, then "Edict:",
// "Edict;" ...). A record is "+" or "-" (active), title, dictionary path, index path and line count,
// joined by "|".

#include "base/progress.h"

#include <chrono>
#include <memory>
#include <string>

inline constexpr const char* kDictFilesSection = "DictFiles";
inline constexpr const char* kEdictPrefix = "Edict";
inline constexpr const char* kEdictCountKey = "EdictCount";
inline constexpr const char* kKanjidicKey = "Kanjidic";
inline constexpr const char* kNoFile = "nofile.txt";

class CDictFile {
public:
    CDictFile();
    virtual ~CDictFile();
    CDictFile(const CDictFile&) = delete;
    CDictFile& operator=(const CDictFile&) = delete;

    // The file named by the reader's profile value ("nofile.txt" when there is none), or by
    // another value of section "DictFiles".
    virtual std::string GetFileName() const;
    std::string GetFileName(const std::string& valueName) const;
    // The file is a regular file that can be opened for reading (the guarded open: a folder, a
    // FIFO or a device is refused at once).
    virtual bool FileExists() const;
    bool FileExists(const std::string& path) const;

    // The progress window: open while a pass runs and Stop was not pressed.
    bool IsProgressOpen() const;
    // Opens it over the active window; shown only while showProgress is set.
    void OpenProgress();
    void CloseProgress();
    // The progress object (callers set its caption and mode through it); made on first use by the
    // installed factory, so that readers made before the GUI started still get the real window.
    tessra::IProgress& GetProgress();
    // Replaces the progress object (tests install fakes).
    void SetProgress(std::unique_ptr<tessra::IProgress> progress);
    // One step of the bar (a tenth of it).
    void StepProgress();
    void SetShowProgress(bool show) { m_showProgress = show; }

    // Lines read in the current pass and lines expected in a whole pass.
    int GetPos() const { return m_pos; }
    int GetRange() const { return m_range; }

protected:
    // Starts a pass: no lines read yet.
    void StartPass();
    // Counts lines read: steps the bar at every multiple of a tenth of the range that the count
    // passes, and asks the progress window when ~1,000 lines or ~25 ms went by since it was last
    // asked. True when the user pressed Stop.
    bool CountLines(long lines);
    // Asks the progress window after ~1,000 units of work or ~25 ms since it was last asked;
    // true when the user pressed Stop.
    bool AskStop(long units = 1);
    // Asks the progress window now (it processes the waiting events); true when Stop was pressed.
    bool StopRequested();

    std::string m_key;
    int m_pos = 0;
    int m_range = 100;
    bool m_showProgress = true;

private:
    std::unique_ptr<tessra::IProgress> m_progress;
    int m_stepsInPass = 0;
    long m_linesSinceAsked = 0;
    std::chrono::steady_clock::time_point m_lastAsked;
};

// The configuration of one EDICT file.
struct EdictFileInfo {
    std::string dictFile;
    std::string indexFile;  // empty when there is none
    std::string title;
    int lineCount = 0;
    bool active = false;
};

// The profile value name of EDICT file n (from 0): prefix followed by the character '1' + n.
std::string EdictValueName(const std::string& prefix, int n);
// The number of configured EDICT files ("EdictCount", 0 when missing).
int GetEdictFileCount();
// The record of EDICT file n; a missing record reads as inactive with empty texts and 0 lines.
EdictFileInfo GetEdictFileInfo(int n);
EdictFileInfo GetEdictFileInfo(int n, const std::string& section, const std::string& prefix);
// Writes the record of EDICT file n.
void WriteEdictFileInfo(int n, const EdictFileInfo& info, const std::string& section = kDictFilesSection,
                        const std::string& prefix = kEdictPrefix);
// The record as stored, and back; only the exact first field "+" is active.
std::string FormatEdictFileInfo(const EdictFileInfo& info);
EdictFileInfo ParseEdictFileInfo(const std::string& record);
