#pragma once
// Text coming into the program's fields follows one rule (base/incoming_text.h). For a native text
// field (a wxTextCtrl) it holds for whatever the field is given: typed keys, what the input method
// commits, a paste, a drop. What the field's code page cannot hold is left out as it comes in, the
// separators of the document file and the TAB become blanks (in a single-line field the line breaks
// too), and a field of at most so many bytes takes what fits. A paste that brings nothing the field
// can hold changes nothing: the selection it would have replaced stays.
//
// Typed text is refused as a field refuses any key it does not take: a key whose character the
// code page cannot hold changes nothing in the field (its selection stays) and rings the error
// bell; what the input method commits of such characters is left out with the bell. Nothing takes
// the focus from the learner, whose next keys land in the field. A paste or a drop that left
// something out tells the learner once, when the program next waits for input.

#include <cstddef>

class wxString;
class wxTextCtrl;

namespace tessra {

// From now on for the life of the field, text comes into it by the rule, for a field whose text is
// held in the code page; maxBytes > 0: the field holds at most that many bytes of it.
void AdmitIncomingText(wxTextCtrl& field, int codePage, std::size_t maxBytes = 0);
// Puts the program's own text into such a field as it is: it is not text coming in.
void SetProgramText(wxTextCtrl& field, const wxString& text);

// What a field does beside leaving out typed characters that its code page cannot hold: the error
// bell (unless the learner turned it off), nothing that takes the focus.
void RefuseTypedCharacters();
// Tells the learner, once for everything that comes in until the program next waits for input,
// that characters the field's code page cannot hold were left out (a paste, a drop). The field
// that has the focus gets it back afterwards with its text and selection as they were.
void TellCharactersLeftOut();
// True while that message is shown: a field that ends its edit when it loses the focus keeps it.
bool IsTellingCharactersLeftOut();

}  // namespace tessra
