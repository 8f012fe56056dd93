#include "controls/wx/message_box_dialog.h"

#include <gtk/gtk.h>

namespace {

// A close request (the window manager's, or Escape's, which GtkDialog sends as one) ends no run of
// the dialog, whose loop (gtk_dialog_run) waits for a button: GtkDialog's own handler of the
// request answers it with the response "deleted", which goes no further than here...
void RefuseDeletedResponse(GtkDialog* dialog, gint response, gpointer)
{
    if (response == GTK_RESPONSE_DELETE_EVENT) g_signal_stop_emission_by_name(dialog, "response");
}

// ... and the request itself stops here, before the handler of gtk_dialog_run, which would end the
// run without a response.
gboolean RefuseCloseRequest(GtkWidget*, GdkEvent*, gpointer)
{
    return TRUE;
}

// wxMessageDialog makes its GTK dialog in ShowModal and runs it at once (gtk_dialog_run, which
// shows it). While this hook lies in wait, the realisation of that dialog, before it is mapped and
// before gtk_dialog_run connects its own handlers, makes it answer-only: GTK takes the close
// function out of the window manager's hints, and the refusals come before the handlers of
// gtk_dialog_run.
class AnswerOnlyWhenRealised {
public:
    explicit AnswerOnlyWhenRealised(const wxMessageDialog& dialog)
        : m_dialog(dialog), m_signal(g_signal_lookup("realize", GTK_TYPE_WIDGET))
    {
        m_hook = g_signal_add_emission_hook(m_signal, 0, &AnswerOnlyWhenRealised::Realised, this, nullptr);
    }
    ~AnswerOnlyWhenRealised()
    {
        if (m_hook != 0) g_signal_remove_emission_hook(m_signal, m_hook);
    }
    AnswerOnlyWhenRealised(const AnswerOnlyWhenRealised&) = delete;
    AnswerOnlyWhenRealised& operator=(const AnswerOnlyWhenRealised&) = delete;

private:
    static gboolean Realised(GSignalInvocationHint*, guint, const GValue* parameters, gpointer data)
    {
        auto* self = static_cast<AnswerOnlyWhenRealised*>(data);
        GtkWidget* widget = GTK_WIDGET(g_value_get_object(&parameters[0]));
        if (widget == nullptr || widget != self->m_dialog.GetHandle()) return TRUE;  // another widget: wait on
        gtk_window_set_deletable(GTK_WINDOW(widget), FALSE);
        g_signal_connect(widget, "response", G_CALLBACK(RefuseDeletedResponse), nullptr);
        g_signal_connect(widget, "delete-event", G_CALLBACK(RefuseCloseRequest), nullptr);
        self->m_hook = 0;
        return FALSE;  // the hook goes
    }

    const wxMessageDialog& m_dialog;
    const guint m_signal;
    gulong m_hook = 0;
};

// A box of the style is ended by its answers only: Yes and No without Cancel.
bool OnlyAnswersEnd(long style)
{
    return (style & wxYES_NO) != 0 && (style & wxCANCEL) == 0;
}

}  // namespace

int CMessageBoxDialog::ShowModal()
{
    if (!OnlyAnswersEnd(GetMessageDialogStyle())) return wxMessageDialog::ShowModal();
    const AnswerOnlyWhenRealised answerOnly(*this);
    return wxMessageDialog::ShowModal();
}
