// Typing into the program's fields at a learner's pace, with real keys and the program's own
// message boxes: a lesson's new name (a native field of the Japanese font), the Textpad (a
// custom-drawn one), the entry editor's cells (a custom-drawn one of the Japanese font, a native one
// of a Western font). A character that the field cannot hold is refused as a field refuses a key it
// does not take: no box opens while the learner types, every other key lands in the field in order,
// the caret behind the last one, and a refused key leaves the selection as it was. A paste that
// leaves something out tells once, after the paste; the field keeps the text and the caret that
// the paste gave it, and the next key lands there.

#include "app/wx_prompter.h"
#include "base/code_page.h"
#include "base/incoming_text.h"
#include "dictionary/tool_window_manager.h"
#include "dictionary/wx/jpn_tool_window_manager.h"
#include "dictionary/wx/text_pad_dialog.h"
#include "japanese/code_page_helpers.h"
#include "japanese/romaji_table.h"
#include "japanese/wx/code_page_edit_strategy.h"
#include "japanese/wx/in_place_edit.h"
#include "study/wx/color_mode_grid_ctrl.h"
#include "study/wx/entry_edit_dlg.h"
#include "tests/app/entry_editor_fixture.h"
#include "tests/app/rename_dialog.h"
#include "tests/support/gtk_dialogs.h"
#include "tests/support/gui_input.h"
#include "tests/support/modal_script.h"
#include "tests/support/shown_window.h"
// Last: the window manager's X11 headers define names (None) that the ones above use.
#include "tests/app/desktop_app_fixture.h"

#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

namespace tessra::test {
namespace {

constexpr int kPace = 60;  // milliseconds from one key to the next

// The program's own message boxes and input dialog; the messages are recorded.
class RecordingPrompter final : public IPrompter {
public:
    PromptAnswer MessageBox(const PromptRequest& request) override
    {
        messages.push_back(request);
        return m_program.MessageBox(request);
    }
    std::optional<std::string> AskText(const TextRequest& request) override { return m_program.AskText(request); }
    std::optional<FileAnswer> AskFile(const FileRequest& request) override { return m_program.AskFile(request); }
    std::optional<LogFont> AskFont(const FontRequest& request) override { return m_program.AskFont(request); }
    std::optional<std::uint32_t> AskColour(const ColourRequest& request) override { return m_program.AskColour(request); }

    std::vector<PromptRequest> messages;

private:
    CWxPrompter m_program;
};

// The learner at the program's message boxes: Return, once a box has the keyboard and the learner
// has come to it.
class MessageBoxReader final : public wxTimer {
public:
    explicit MessageBoxReader(std::function<bool()> cameToIt) : m_cameToIt(std::move(cameToIt)) { Start(20); }

    void Notify() override
    {
        GtkWidget* box = ShownGtkDialog(GTK_TYPE_MESSAGE_DIALOG);
        if (box != m_answered) m_answered = nullptr;
        if (box == nullptr || box == m_answered || !gtk_window_has_toplevel_focus(GTK_WINDOW(box)) || !m_cameToIt()) return;
        m_answered = box;
        wxUIActionSimulator().Char(WXK_RETURN);
    }

private:
    std::function<bool()> m_cameToIt;
    GtkWidget* m_answered = nullptr;
};

// What the learner sees of a field: its text, and the selection and the caret in characters from
// its start (no selection: from == to).
struct FieldState {
    wxString text;
    long from = 0;
    long to = 0;
    long caret = 0;
};

FieldState StateOf(wxTextCtrl& native)
{
    FieldState state;
    state.text = native.GetValue();
    native.GetSelection(&state.from, &state.to);
    state.caret = native.GetInsertionPoint();
    return state;
}

FieldState StateOf(CStrategyEdit& field)
{
    if (wxTextCtrl* native = field.GetNativeEdit()) return StateOf(*native);
    auto* strategy = dynamic_cast<CCodePageEditStrategy*>(field.GetStrategy());
    if (strategy == nullptr) {
        ADD_FAILURE() << "the field is neither native nor custom-drawn";
        return {};
    }
    const CEditTextModel& model = strategy->GetModel();
    const auto characters = [&model](int position) {
        const std::size_t bytes = std::min(static_cast<std::size_t>(model.ByteOffsetAt(position)), model.Text().size());
        return static_cast<long>(wxString::FromUTF8(CodePageToUtf8(model.GetCodePage(), model.Text().substr(0, bytes))).length());
    };
    FieldState state;
    state.text = wxString::FromUTF8(CodePageToUtf8(model.GetCodePage(), model.Text()));
    state.caret = characters(model.GetCaret());
    state.from = state.to = state.caret;
    if (model.HasSelection()) {
        state.from = characters(std::min(model.GetSelectionAnchor(), model.GetSelectionEnd()));
        state.to = characters(std::max(model.GetSelectionAnchor(), model.GetSelectionEnd()));
    }
    return state;
}

wxString Wide(const std::u32string& text)
{
    wxString wide;
    for (const char32_t ch : text) wide += wxUniChar(static_cast<unsigned>(ch));
    return wide;
}

// The inputs, typed over the field's old text (all of it selected), and what a field of
// each code page holds afterwards. The last one is refused whole: the old text stays, selected.
struct TypingCase {
    std::u32string typed;
    std::u32string japanese;
    std::u32string western;
};

const TypingCase kTypingCases[] = {
    {U"na\u00EFve word", U"nave word", U"na\u00EFve word"},
    {U" caf\u00E9 na\u00EFve \u00BD \u20AC", U" caf nave  ", U" caf\u00E9 na\u00EFve \u00BD \u20AC"},
    {U"Xy\U0001F600z\uD55Cw", U"Xyzw", U"Xyzw"},
    {U"abc Q\U0001F600Rstu na\u00EFve word", U"abc QRstu nave word", U"abc QRstu na\u00EFve word"},
    {U"\U0001F600", U"", U""},
};

// The running program on a desktop, with a document whose entry editor shows a Japanese cell
// (the comment) and a Western one (the meaning), on a system of a Western language.
class TypingTest : public OnDesktop<EntryEditorFixture> {
protected:
    static constexpr int kWesternColumn = 2;
    static constexpr int kCommentColumn = 3;

    void SetUp() override
    {
        OnDesktop::SetUp();
        if (IsSkipped()) return;
        SetSystemLanguageId(kLangEnglishUs);
        const LogFont japanese = AttributeFont(kShiftJisCharset, "MS Gothic");
        const std::string path = File("typing.tsq");
        WriteWholeFile(path, OneEntryDocument({Utf8ToCodePage(kCodePageShiftJis, "猫"), "", "old", "old"},
                                              {japanese, japanese, AttributeFont(kAnsiCharset, "MS Sans Serif"), japanese}));
        ASSERT_TRUE(Start(path));
        ASSERT_NE(ActiveDoc(), nullptr);
        InstallPrompter(m_recording);
        // Letters come in as they are typed: no romaji turned into kana.
        CRomajiTable::GetInstance().SetRomajiMode(0);
    }

    void TearDown() override
    {
        InstallPrompter(std::shared_ptr<IPrompter>(&*m_prompter, [](IPrompter*) {}));
        {
            wxClipboardLocker lock;
            wxTheClipboard->Clear();
        }
        OnDesktop::TearDown();
        SetSystemLanguageId(0);
    }

    CLessonRow& Lesson() const { return *ActiveDoc()->GetModel()->GetLessons().front(); }

    // The text typed into the field at the learner's pace; the learner reads the boxes that the
    // program shows once the typing is done.
    void Type(const std::u32string& text)
    {
        PacedTyping typing(text, kPace);
        const MessageBoxReader reader([&typing] { return typing.Done(); });
        EXPECT_TRUE(WaitUntil([&typing] { return typing.Done(); }, 10000 + kPace * static_cast<int>(text.size())));
    }

    // Types each case over the field's old text, all of it selected by `selectOld`: the field
    // holds every letter it can hold, in order, the caret behind the last one, and no message came.
    // A case refused whole leaves the old text selected.
    void TypeEachCase(const char* name, bool western, const std::function<void()>& selectOld,
                      const std::function<FieldState()>& state)
    {
        for (const TypingCase& c : kTypingCases) {
            const wxString typed = Wide(c.typed);
            SCOPED_TRACE(std::string(name) + ": " + typed.utf8_string());
            selectOld();
            const wxString old = state().text;
            ASSERT_FALSE(old.empty());
            const std::size_t told = m_recording->messages.size();
            Type(c.typed);
            const wxString held = Wide(western ? c.western : c.japanese);
            const wxString expected = held.empty() ? old : held;
            EXPECT_TRUE(WaitUntil([&] { return state().text == expected; }, 5000));
            Settle();
            const FieldState after = state();
            EXPECT_EQ(after.text, expected);
            if (held.empty()) {
                EXPECT_EQ(after.from, 0) << "the selection went";
                EXPECT_EQ(after.to, static_cast<long>(old.length())) << "the selection went";
            } else {
                EXPECT_EQ(after.caret, static_cast<long>(expected.length()));
                EXPECT_EQ(after.from, after.to) << "something is selected";
            }
            EXPECT_EQ(m_recording->messages.size(), told) << "a message came while the learner typed";
        }
    }

    // The clipboard's text pasted with Ctrl+V over the field's old text, all of it selected by
    // `selectOld`; the learner answers the message that comes after it, then types a letter.
    void PasteAndTypeOn(const wxString& clipboard, const std::function<void()>& selectOld,
                        const std::function<FieldState()>& state, const wxString& pasted)
    {
        {
            wxClipboardLocker lock;
            ASSERT_TRUE(!!lock);
            wxTheClipboard->SetData(new wxTextDataObject(clipboard));
        }
        selectOld();
        const std::size_t told = m_recording->messages.size();
        {
            // The box comes after the paste: the field shows the paste while it is up.
            bool pasteShown = false;
            const MessageBoxReader reader([&] {
                pasteShown = state().text == pasted;
                return true;
            });
            wxUIActionSimulator().Char('v', wxMOD_CONTROL);
            EXPECT_TRUE(WaitUntil([&] {
                return m_recording->messages.size() > told && ShownGtkDialog(GTK_TYPE_MESSAGE_DIALOG) == nullptr;
            }, 5000));
            EXPECT_TRUE(pasteShown);
        }
        Settle();
        ASSERT_EQ(m_recording->messages.size(), told + 1);
        EXPECT_EQ(m_recording->messages.back().text, kLeftOutMessage);
        const FieldState after = state();
        EXPECT_EQ(after.text, pasted);
        EXPECT_EQ(after.caret, static_cast<long>(pasted.length()));
        EXPECT_EQ(after.from, after.to) << "something is selected after the message";
        // The next key lands behind the paste.
        Type(U"!");
        EXPECT_TRUE(WaitUntil([&] { return state().text == pasted + wxS("!"); }));
        EXPECT_EQ(state().text, pasted + wxS("!"));
    }

    // The Textpad on the screen with the keyboard; its field.
    CStrategyEdit* TextpadField()
    {
        EXPECT_TRUE(Run(cmd::kTextpad));
        auto manager = std::dynamic_pointer_cast<CJpnToolWindowManager>(CToolWindowManager::GetInstance());
        CTextPadDialog* pad = manager != nullptr ? manager->GetTextpad() : nullptr;
        if (pad == nullptr) {
            ADD_FAILURE() << "no Textpad";
            return nullptr;
        }
        CStrategyEdit* field = pad->GetTextField();
        const wxRect place = field->GetScreenRect();
        EXPECT_TRUE(ClickForKeyboard(*pad, place.GetPosition() + wxPoint(place.width / 2, place.height / 2)));
        EXPECT_TRUE(WaitUntil([field] { return wxWindow::FindFocus() == field; }));
        return field;
    }

    // The entry editor on the lesson's first stack runs `act` with the editor; Cancel closes it.
    void InEntryEditor(const std::function<void(CEntryEditDlg&)>& act)
    {
        Lesson().SelectStack(1, true);
        Idle();
        Edit([&](CEntryEditDlg& dialog) {
            act(dialog);
            Press(&dialog, wxID_CANCEL);
        });
    }

    // F2 on the cell of the first row: its editor, with the keyboard and the cell's text selected.
    static CInPlaceEdit* EditCell(CEntryEditDlg& dialog, int column)
    {
        CColorModeGridCtrl* grid = dialog.GetGrid();
        grid->SetFocus();
        grid->Focus(0);
        grid->SetCurrentColumn(column);
        wxUIActionSimulator().Char(WXK_F2);
        Settle();
        if (!WaitUntil([&dialog] { return dialog.GetInPlaceEdit() != nullptr; })) return nullptr;
        CInPlaceEdit* editor = dialog.GetInPlaceEdit();
        WaitUntil([editor] {
            const wxWindow* focus = wxWindow::FindFocus();
            return focus == editor || (focus != nullptr && focus == editor->GetNativeEdit());
        });
        return editor;
    }

    // Escape ends the cell's edit and leaves the cell as it was.
    static void EscapeCell(CEntryEditDlg& dialog)
    {
        wxUIActionSimulator().Char(WXK_ESCAPE);
        Settle();
        EXPECT_TRUE(WaitUntil([&dialog] { return dialog.GetInPlaceEdit() == nullptr; }));
    }

    // Types each case into a cell's editor opened anew over the cell's text.
    void TypeEachCaseInCell(const char* name, int column, bool western)
    {
        InEntryEditor([&](CEntryEditDlg& dialog) {
            CInPlaceEdit* editor = nullptr;
            TypeEachCase(
                name, western,
                [&] {
                    if (editor != nullptr) EscapeCell(dialog);
                    editor = EditCell(dialog, column);
                    ASSERT_NE(editor, nullptr);
                    EXPECT_EQ(editor->GetNativeEdit() != nullptr, western);
                },
                [&] { return editor != nullptr ? StateOf(*editor) : FieldState{}; });
            if (editor != nullptr) EscapeCell(dialog);
        });
    }

    std::shared_ptr<RecordingPrompter> m_recording = std::make_shared<RecordingPrompter>();
};

TEST_F(TypingTest, ALessonNameTakesEveryTypedLetterItCanHold)
{
    RenameWith(Lesson(), [&](wxDialog& dialog, wxTextCtrl& edit) {
        const auto selectOld = [&edit] {
            edit.ChangeValue(wxS("Lesson 1"));
            edit.SelectAll();
        };
        TypeEachCase("lesson name", false, selectOld, [&edit] { return StateOf(edit); });
        Press(&dialog, wxID_CANCEL);
    });
    EXPECT_EQ(Lesson().GetName(), "Lesson 1");
}

TEST_F(TypingTest, TheTextpadTakesEveryTypedLetterItCanHold)
{
    CStrategyEdit* field = TextpadField();
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->GetNativeEdit(), nullptr);
    const auto selectOld = [field] {
        field->SetText("old");
        field->SelectAll();
    };
    TypeEachCase("Textpad", false, selectOld, [field] { return StateOf(*field); });
}

TEST_F(TypingTest, TheEntryEditorsCellsTakeEveryTypedLetterTheyCanHold)
{
    TypeEachCaseInCell("Japanese cell", kCommentColumn, false);
    TypeEachCaseInCell("Western cell", kWesternColumn, true);
}

// Pasted over the selected old text: the emoji and the hangul stay out, the learner is told once,
// after the paste, and typing goes on behind the pasted text.
TEST_F(TypingTest, APasteThatLeavesSomethingOutTellsOnceAfterItAndTypingGoesOn)
{
    const wxString clipboard(wxS("Xy\U0001F600z\uD55Cw"));
    const wxString pasted(wxS("Xyzw"));
    RenameWith(Lesson(), [&](wxDialog& dialog, wxTextCtrl& edit) {
        SCOPED_TRACE("lesson name");
        PasteAndTypeOn(clipboard, [&edit] { edit.SelectAll(); }, [&edit] { return StateOf(edit); }, pasted);
        Press(&dialog, wxID_CANCEL);
    });
    {
        SCOPED_TRACE("Textpad");
        CStrategyEdit* field = TextpadField();
        ASSERT_NE(field, nullptr);
        const auto selectOld = [field] {
            field->SetText("old");
            field->SelectAll();
        };
        PasteAndTypeOn(clipboard, selectOld, [field] { return StateOf(*field); }, pasted);
        field->GetParent()->Hide();
    }
    InEntryEditor([&](CEntryEditDlg& dialog) {
        for (const int column : {kCommentColumn, kWesternColumn}) {
            SCOPED_TRACE(column == kCommentColumn ? "Japanese cell" : "Western cell");
            CInPlaceEdit* editor = EditCell(dialog, column);
            ASSERT_NE(editor, nullptr);
            PasteAndTypeOn(clipboard, [] {}, [editor] { return StateOf(*editor); }, pasted);
            EscapeCell(dialog);
        }
    });
}

}  // namespace
}  // namespace tessra::test
