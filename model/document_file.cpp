#include "model/document_file.h"

#include "base/prompter.h"
#include "base/whole_file.h"
#include "base/windows_text.h"
#include "model/file_bytes.h"
#include "model/stack_file.h"

#include <ostream>
#include <streambuf>
#include <sys/stat.h>

namespace {

// Collects what a stream writes, each LF stored as CR LF, as a text-mode stream writes a Windows
// text file: the document goes into its file form in one pass.
class WindowsTextWriter : public std::streambuf {
public:
    explicit WindowsTextWriter(std::size_t expectedSize) { m_text.reserve(expectedSize); }
    const std::string& Text() const { return m_text; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        xsputn(&byte, 1);
        return c;
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        tessra::AppendWithWindowsLineEnds(m_text, std::string_view(text, static_cast<std::size_t>(count)));
        return count;
    }

private:
    std::string m_text;
};

}  // namespace

bool LoadDocumentFile(CStackFile& file, const std::string& path)
{
    std::string bytes;
    std::string error;
    if (!tessra::ReadWholeFile(path, kMaxDocumentBytes, bytes, error)) {
        tessra::ShowMessage("Can't open the file " + tessra::ToPromptText(path) + ":\n" + error + ".", "Error", tessra::PromptIcon::Error);
        return false;
    }
    tessra::DropWindowsLineEndCarriageReturns(bytes);
    return file.LoadText(bytes);
}

bool SaveDocumentFile(CStackFile& file, const std::string& path)
{
    // The new text is about as long as the file it replaces.
    struct stat status {};
    const std::size_t expected = ::stat(path.c_str(), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    WindowsTextWriter text(expected + expected / 8 + 4096);
    std::ostream out(&text);
    file.Save(out, true);
    std::string error;
    if (!out) {
        error = "the document could not be written";
    } else if (tessra::ReplaceFileBytes(path, text.Text(), error)) {
        return true;
    }
    tessra::ShowMessage("Can't save the file " + tessra::ToPromptText(path) + ":\n" + error + ".", "Error", tessra::PromptIcon::Error);
    return false;
}
