#pragma once
// GTK's complaints in GUI tests: the criticals and warnings that GTK and GDK log (a widget given
// less than its minimum size, a window whose layout never settles, ...), collected while a
// GtkComplaints lives, so that a test can expect none while its window opens and is laid out.
// Every message still goes to standard error as before. Collections may nest: a message goes to
// every one that is active.
// Only test programs that link GTK include this.

#include <glib.h>

#include <cstring>
#include <string>
#include <vector>

namespace tessra::test {

class GtkComplaints {
public:
    GtkComplaints() : m_outer(Active())
    {
        InstallWriter();
        Active() = this;
    }
    ~GtkComplaints() { Active() = m_outer; }
    GtkComplaints(const GtkComplaints&) = delete;
    GtkComplaints& operator=(const GtkComplaints&) = delete;

    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    // The innermost collection; each one passes on to the one that was active when it began.
    static GtkComplaints*& Active()
    {
        static GtkComplaints* innermost = nullptr;
        return innermost;
    }

    // GLib takes one writer for the whole program, once; it passes on to GLib's own.
    static void InstallWriter()
    {
        static const bool installed = [] {
            g_log_set_writer_func(&Write, nullptr, nullptr);
            return true;
        }();
        (void)installed;
    }

    static GLogWriterOutput Write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
    {
        if (Active() != nullptr && (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0) {
            std::string domain;
            std::string message;
            for (gsize i = 0; i < count; ++i) {
                const auto* value = static_cast<const char*>(fields[i].value);
                const std::string text =
                    fields[i].length < 0 ? std::string(value) : std::string(value, static_cast<std::size_t>(fields[i].length));
                if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = text;
                if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = text;
            }
            if (domain == "Gtk" || domain == "Gdk") {
                for (GtkComplaints* complaints = Active(); complaints != nullptr; complaints = complaints->m_outer) {
                    complaints->m_messages.push_back(domain + ": " + message);
                }
            }
        }
        return g_log_writer_default(level, fields, count, data);
    }

    GtkComplaints* m_outer;
    std::vector<std::string> m_messages;
};

}  // namespace tessra::test
