/*
 * Reads and writes quoted text values in streams and implements the setters of the int parameter.
 * Writing escapes inner quotes and puts the text between delimiters; reading skips blanks and
 * comment lines, cuts at the next delimiter and undoes the escape. The throwing helpers build the
 * error messages for the item templates.
 */
#include "model/zef_parameter.h"

#include "model/stream_format_saver.h"

#include <limits>
#include <stdexcept>

std::string ReplaceAll(const std::string& text, char c, const std::string& with)
{
    return ReplaceAll(text, std::string(1, c), with);
}

std::string ReplaceAll(const std::string& text, const std::string& what, char c)
{
    return ReplaceAll(text, what, std::string(1, c));
}

std::istream& SkipComments(std::istream& in)
{
    while (in.good()) {
        in >> std::ws;
        // Skipping blanks may have reached the end of the stream, where there is no character left
        // to peek at.
        if (!in.good())
            break;
        const auto next = in.peek();
        if (next != '/' && next != ';' && next != '#')
            break;
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return in;
}

std::istream& ZefValueDecorator::Read(std::istream& in, std::string& value)
{
    SkipComments(in);
    char first = 0;
    if (!(in >> std::ws).get(first))
        return in;
    if (first != kZefDelimiter) {
        // The rest of the line is consumed for the message, so a caller that catches the error
        // finds the stream at the next line.
        std::string rest;
        std::getline(in, rest);
        throw std::logic_error(std::string("ZefValueDecorator: A delimiter (") + kZefDelimiter +
                               ") must start the following text:\n<" + first + rest + ">");
    }
    std::string raw;
    std::getline(in, raw, kZefDelimiter);
    // getline stops at the delimiter without looking further, so a closing quote that is the
    // stream's last character does not set eof; only a missing one does.
    if (in.eof()) {
        // The closing delimiter never came: the value is incomplete.
        in.setstate(std::ios_base::failbit);
        return in;
    }
    value = ReplaceAll(raw, kZefSingleQuoteEscape, kZefDelimiter);
    return in;
}

std::ostream& ZefValueDecorator::Write(std::ostream& out, const std::string& value)
{
    // For example, it's is written as 'it&sq;s', so that the first quote Read meets after the
    // opening one is the closing one.
    return out << kZefDelimiter << ReplaceAll(value, kZefDelimiter, kZefSingleQuoteEscape) << kZefDelimiter;
}

void ZefParameter::SetValue(int v)
{
    // Validate runs before the store, so the old value survives when an override throws. While the
    // parameter is not writable, Validate is not called and even an invalid value is ignored
    // without an error.
    if (IsWritable())
        m_value = Validate(v);
}

ZefParameter& ZefParameter::Assign(int v)
{
    SetValue(v);
    return *this;
}

ZefParameter& ZefParameter::SetWritable(bool writable)
{
    m_writable = writable;
    return *this;
}

ZefParameter& ZefParameter::SetUserFlag(bool flag)
{
    m_userFlag = flag;
    return *this;
}

namespace tessra::zef {

void ThrowNoItemWithId(int id, const std::vector<ZefItemRow>& rows)
{
    std::string message = "No item with this id: " + std::to_string(id) + "\nRegistered items are:\n";
    for (const ZefItemRow& row : rows)
        message += row.name + "\n";
    throw std::logic_error(message);
}

void ThrowNoItemWithName(const std::string& name)
{
    throw std::logic_error("no item with this name: " + name);
}

void ThrowItemAbsent(const std::string& name)
{
    throw std::logic_error("ZefItemParameter - Attempt to select item absent in parameter: " + name);
}

}  // namespace tessra::zef
