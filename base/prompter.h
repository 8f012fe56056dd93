#pragma once
// The prompter port: every message box and question of the program goes through it, so that the
// windows show them and tests answer them. The GUI installs its prompter at start-up.

#include "base/log_font.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessra {

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptAnswer { Ok, Cancel, Yes, No };

// Texts of prompts are model text: Shift-JIS bytes (ASCII for the program's own texts). Paths are
// file-system paths as the system gives them (UTF-8).
struct PromptRequest {
    std::string text;
    std::string caption;
    PromptButtons buttons = PromptButtons::Ok;
    PromptIcon icon = PromptIcon::None;
};

// One line of text asked from the user (the input dialog).
struct TextRequest {
    std::string caption;
    std::string prompt;
    std::string text;  // shown at first, selected
};

// A file to open or to save to (the file dialog). The filter is the list of formats as
// "description|pattern|description|pattern|"; the index of the format chosen counts from 1 and
// tells the import and export which line format to use.
struct FileRequest {
    bool save = false;
    std::string title;
    std::string fileName;          // proposed name or path
    std::string defaultExtension;  // without the dot, added to a name saved without one
    std::string folderKind;        // the kind of file (base/file_folders.h) whose last folder the
                                   // dialog starts in, unless the proposed path names a folder
    std::string filter;
    int filterIndex = 1;
    bool multiSelect = false;      // an open dialog in which several files can be chosen
};

struct FileAnswer {
    std::string path;                // the (first) file chosen
    int filterIndex = 1;
    std::vector<std::string> paths;  // every file chosen, in the dialog's order (may stay empty
                                     // when only path is given)
};

// A font chosen in the font dialog, which starts on `font`. Sizes outside minPoints to maxPoints
// should not be offered; a dialog that cannot limit them leaves the check to the caller.
struct FontRequest {
    LogFont font;
    int minPoints = 1;
    int maxPoints = 1000;
};

// A colour chosen in the colour dialog; colours are 0x00BBGGRR.
struct ColourRequest {
    std::optional<std::uint32_t> initial;  // nothing: the dialog preselects no colour
};

class IPrompter {
public:
    virtual ~IPrompter() = default;
    // The button pressed; Cancel also for a box that was ended without one (a question that got
    // no answer), which the caller takes for neither Yes nor No.
    virtual PromptAnswer MessageBox(const PromptRequest& request) = 0;
    // The text entered, or nothing when the user cancelled.
    virtual std::optional<std::string> AskText(const TextRequest& request) = 0;
    // The file chosen, or nothing when the user cancelled.
    virtual std::optional<FileAnswer> AskFile(const FileRequest& request) = 0;
    // The font chosen (face name, logical height, weight, slant, and its character set: Shift-JIS
    // for a face that draws Japanese, Western for one that does not; the rest as in the request),
    // or nothing when the user cancelled.
    virtual std::optional<LogFont> AskFont(const FontRequest& request) = 0;
    // The colour chosen, or nothing when the user cancelled.
    virtual std::optional<std::uint32_t> AskColour(const ColourRequest& request) = 0;
};

// The process-wide prompter. Until one is installed, messages go to standard error, every
// question gets its first answer (Ok or Yes) and text, file, font and colour requests are cancelled.
IPrompter& Prompter();
// Installs a prompter for the process; null restores the standard-error prompter.
void InstallPrompter(std::shared_ptr<IPrompter> prompter);

// A text in UTF-8 (a path as the system gives it, a title from the profile) as prompt text.
std::string ToPromptText(std::string_view utf8);

// Shorthand for the common case: a text, a caption, an OK button.
void ShowMessage(const std::string& text, const std::string& caption, PromptIcon icon = PromptIcon::None);

}  // namespace tessra
