#pragma once
// A GUI test with a real input method: ibus with its Anthy engine typing hiragana. The test runs
// itself again, alone, inside a D-Bus session with an ibus daemon (tests/japanese/wx/with_ibus.sh);
// inside, InInputMethodSession is true and the test does its work. A machine without ibus skips it.

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/string.h>
#include <wx/utils.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

namespace tessra::test {

inline bool InInputMethodSession()
{
    return wxGetenv(wxS("TESSRA_IBUS_SESSION")) != nullptr;
}

struct InputMethodRun {
    bool skipped = false;
    bool passed = false;
    std::string reason;
};

// Runs the test of the full name (Suite.Name) of this program inside the session.
inline InputMethodRun RunInInputMethodSession(const std::string& test)
{
    InputMethodRun run;
    const char* needed[] = {"/usr/bin/ibus-daemon", "/usr/bin/dbus-run-session", "/usr/share/ibus/component/anthy.xml",
                            "/usr/lib/x86_64-linux-gnu/gtk-3.0/3.0.0/immodules/im-ibus.so"};
    for (const char* path : needed) {
        if (!wxFileName::Exists(wxString::FromUTF8(path))) {
            run.skipped = true;
            run.reason = std::string(path) + " is missing: the input-method test needs ibus, ibus-anthy, ibus-gtk3 and "
                         "dbus-user-session (scripts/install-deps installs them)";
            return run;
        }
    }
    const wxString script = wxString::FromUTF8(TESSRA_TESTS_DIR "/japanese/wx/with_ibus.sh");
    const wxString command = wxString::Format(wxS("env TESSRA_IBUS_SESSION=1 dbus-run-session -- %s %s --gtest_filter=%s"),
                                              script, wxStandardPaths::Get().GetExecutablePath(), wxString::FromUTF8(test));
    const int status = std::system(command.utf8_str());
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 77) {
        run.skipped = true;
        run.reason = "ibus could not be started here";
        return run;
    }
    run.passed = code == 0;
    if (!run.passed) run.reason = "the input-method run failed";
    return run;
}

}  // namespace tessra::test
