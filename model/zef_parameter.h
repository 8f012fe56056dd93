#pragma once
// The in-house parameter library: a value parameter with a validation hook and two flags, a
// parameter that selects one item of a fixed (id, name) table, an item that writes and reads itself
// in text streams by its name, and the quoting rules for text values in streams.
//
// Every misuse is reported by throwing std::logic_error; the library shows nothing itself and
// catches nothing.

#include "model/stream_format_saver.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The escape of a single quote inside a quoted value, and the quote that delimits a value.
inline constexpr const char* kZefSingleQuoteEscape = "&sq;";
inline constexpr char kZefDelimiter = '\'';

// Copies of text with every c replaced by with, or every occurrence of what replaced by c.
std::string ReplaceAll(const std::string& text, char c, const std::string& with);
std::string ReplaceAll(const std::string& text, const std::string& what, char c);

// Skips white space and every comment line (one whose first non-blank character is '/', ';' or
// '#') in front of the next value.
std::istream& SkipComments(std::istream& in);

// A text value in a stream: a single quote, the text with each quote escaped, a single quote.
class ZefValueDecorator {
public:
    // Reads one quoted value. Throws std::logic_error when the next value does not start with the
    // delimiter. Fails the stream (value unchanged) when the stream ends before a value starts or
    // before its closing delimiter.
    static std::istream& Read(std::istream& in, std::string& value);
    static std::ostream& Write(std::ostream& out, const std::string& value);
};

// An int value with a validation hook, a writable flag and a user flag. The owner sets the first
// value right after construction.
class ZefParameter {
public:
    ZefParameter(bool writable, bool userFlag) : m_writable(writable), m_userFlag(userFlag) {}
    virtual ~ZefParameter() = default;

    virtual int GetValue() const { return m_value; }
    // Stores Validate (v) while the parameter is writable; does nothing otherwise.
    virtual void SetValue(int v);
    virtual ZefParameter& Assign(int v);
    virtual int Validate(int v) const { return v; }
    virtual ZefParameter& SetWritable(bool writable);
    virtual bool IsWritable() const { return m_writable; }
    // The user flag is kept for the callers; the library gives it no meaning.
    virtual ZefParameter& SetUserFlag(bool flag);
    virtual bool GetUserFlag() const { return m_userFlag; }

private:
    int m_value = 0;
    bool m_writable;
    bool m_userFlag;
};

// One row of an item table.
struct ZefItemRow {
    int id;
    std::string name;
};

namespace tessra::zef {
[[noreturn]] void ThrowNoItemWithId(int id, const std::vector<ZefItemRow>& rows);
[[noreturn]] void ThrowNoItemWithName(const std::string& name);
[[noreturn]] void ThrowItemAbsent(const std::string& name);
}  // namespace tessra::zef

// The table operations of an item kind. A kind derives from ZefItemKind<itself> and supplies
//     static const std::vector<ZefItemRow>& Rows();
// with its (id, name) rows in their fixed order.
template <class Kind>
class ZefItemKind {
public:
    // The table name of id; throws std::logic_error listing every registered name when the table
    // has no such id.
    static const std::string& NameOfId(int id)
    {
        const std::vector<ZefItemRow>& rows = Kind::Rows();
        for (const ZefItemRow& row : rows) {
            if (row.id == id)
                return row.name;
        }
        tessra::zef::ThrowNoItemWithId(id, rows);
    }

    // The id whose table name equals name exactly; throws std::logic_error otherwise.
    static int IdOfName(const std::string& name)
    {
        for (const ZefItemRow& row : Kind::Rows()) {
            if (row.name == name)
                return row.id;
        }
        tessra::zef::ThrowNoItemWithName(name);
    }
};

// One item of an item parameter: an id of the kind's table and a label (the table name unless a
// stream gave another). Written as 'name' or, with a label of its own, as 'name', 'label'.
template <class Kind>
class ZefItemStream {
public:
    explicit ZefItemStream(int id) : m_id(id), m_label(Kind::NameOfId(id)) {}
    virtual ~ZefItemStream() = default;

    virtual std::istream& Read(std::istream& in)
    {
        std::string name;
        if (!ZefValueDecorator::Read(in, name))
            return in;
        const int id = Kind::IdOfName(name);
        std::string label = Kind::NameOfId(id);
        in >> std::ws;
        if (in.good() && in.peek() == std::char_traits<char>::to_int_type(kSeparator)) {
            in.get();
            std::string own;
            if (!ZefValueDecorator::Read(in, own))
                return in;
            label = own;
        }
        m_id = id;
        m_label = label;
        return in;
    }

    virtual std::ostream& Write(std::ostream& out) const
    {
        const std::string& name = Kind::NameOfId(m_id);
        ZefValueDecorator::Write(out, name);
        if (m_label != name) {
            out << kSeparator << ' ';
            ZefValueDecorator::Write(out, m_label);
        }
        return out;
    }

    int GetId() const { return m_id; }
    std::string GetLabel() const { return m_label; }

private:
    static constexpr char kSeparator = ',';

    int m_id;
    std::string m_label;
};

// A parameter whose value is the id of one of the items it offers; the items are a subset of the
// kind's table, or all of it, in the order they were added.
template <class Kind>
class ZefItemParameter : public ZefParameter {
public:
    using Item = ZefItemStream<Kind>;

    ZefItemParameter(bool writable, bool userFlag) : ZefParameter(writable, userFlag) {}

    // Appends the item of id; throws std::logic_error for an id outside the kind's table.
    void AddItem(int id) { m_items.emplace_back(id); }
    void AddItems(const std::vector<int>& ids)
    {
        for (int id : ids)
            AddItem(id);
    }
    const std::vector<Item>& GetItems() const { return m_items; }

    // Accepts only the id of an offered item; throws std::logic_error otherwise.
    int Validate(int v) const override
    {
        if (HasItem(v))
            return v;
        tessra::zef::ThrowItemAbsent(Kind::NameOfId(v));
    }

    // Selects the offered item of the table name; false (value kept) when the name belongs to the
    // table but the parameter does not offer it. Throws for a name outside the table.
    virtual bool SelectByName(const std::string& name)
    {
        const int id = Kind::IdOfName(name);
        if (!HasItem(id))
            return false;
        SetValue(id);
        return true;
    }

private:
    bool HasItem(int id) const
    {
        for (const Item& item : m_items) {
            if (item.GetId() == id)
                return true;
        }
        return false;
    }

    std::vector<Item> m_items;
};
