#pragma once
// Small helpers of the model's text streams and strings.

#include <ios>
#include <string>

// Keeps a stream's number formatting (format flags and precision) across a block that changes it:
// the saver takes both when it is built and gives them back when it goes out of scope.
class CStreamFormatSaver {
public:
    explicit CStreamFormatSaver(std::ios_base& stream);
    virtual ~CStreamFormatSaver();

    CStreamFormatSaver(const CStreamFormatSaver&) = delete;
    CStreamFormatSaver& operator=(const CStreamFormatSaver&) = delete;

private:
    std::ios_base* m_stream;
    std::ios_base::fmtflags m_flags;
    std::streamsize m_precision;
};

// A copy of text with every occurrence of pattern replaced by replacement. Occurrences are found
// from left to right without overlapping, and replaced text is never searched again. An empty
// pattern leaves the text unchanged.
std::string ReplaceAll(const std::string& text, const std::string& pattern, const std::string& replacement);
