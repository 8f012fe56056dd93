#include "model/document_file.h"

#include "base/prompter.h"
#include "base/whole_file.h"
#include "model/file_bytes.h"
#include "model/stack_file.h"

#include <cstring>
#include <ostream>
#include <streambuf>
#include <sys/stat.h>

namespace {

// CR LF becomes LF in place (the text only shrinks), sparing a second copy of a large file.
// Any other CR stays, as FromWindowsLineEnds keeps it.
void DropCarriageReturns(std::string& text)
{
    char* out = text.data();
    const char* pos = text.data();
    const char* const end = pos + text.size();
    while (pos < end) {
        const auto* cr = static_cast<const char*>(std::memchr(pos, '\r', static_cast<std::size_t>(end - pos)));
        const char* runEnd = cr != nullptr ? cr : end;
        if (out != pos) std::memmove(out, pos, static_cast<std::size_t>(runEnd - pos));
        out += runEnd - pos;
        if (cr == nullptr) break;
        if (cr + 1 == end || cr[1] != '\n') *out++ = '\r';
        pos = cr + 1;
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
}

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
        const char* pos = text;
        const char* const end = text + count;
        while (pos < end) {
            const auto* lf = static_cast<const char*>(std::memchr(pos, '\n', static_cast<std::size_t>(end - pos)));
            if (lf == nullptr) {
                m_text.append(pos, end);
                break;
            }
            m_text.append(pos, lf);
            m_text += "\r\n";
            pos = lf + 1;
        }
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
        tessra::ShowMessage("Can't open the file " + path + ":\n" + error + ".", "Error", tessra::PromptIcon::Error);
        return false;
    }
    DropCarriageReturns(bytes);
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
    tessra::ShowMessage("Can't save the file " + path + ":\n" + error + ".", "Error", tessra::PromptIcon::Error);
    return false;
}
