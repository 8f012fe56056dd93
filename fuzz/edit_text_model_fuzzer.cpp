// The edit text model with any bytes as its text (a field's text comes from documents, imports and
// the clipboard): laid out at any width and edited at any caret, it never reads outside its text
// and keeps its caret on a position.

#include "japanese/edit_text_model.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class FixedMeasure : public IEditTextMeasure {
public:
    int CharWidth(char16_t ch) override { return ch < 0x80 ? 7 : 14; }
    int LineHeight() override { return 16; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4) return 0;
    const unsigned style = data[0] & 0x0F ? edit::kEsMultiline : 0;
    const int width = data[1];
    const int codePage = data[2] & 1 ? 932 : 949;
    const std::size_t textSize = std::min<std::size_t>(size - 3, data[3] + 1u);
    const std::string text(reinterpret_cast<const char*>(data + 4), std::min(textSize, size - 4));
    CEditTextModel model(codePage, style, std::make_shared<FixedMeasure>());
    model.SetText(text);
    model.Measure();
    model.Layout(width);
    for (std::size_t i = 4 + text.size(); i < size; ++i) {
        const std::uint8_t op = data[i];
        model.SetCaret(op % (model.PositionCount() + 1));
        switch (op >> 5) {
        case 0: model.DeleteForward(); break;
        case 1: model.DeleteBackward(); break;
        case 2: model.InsertText(std::string(1, static_cast<char>(op))); break;
        case 3: model.InsertLineBreak(); break;
        case 4:
            model.StartSelection();
            model.MoveDown();
            model.MoveRight();
            model.ExtendSelection();
            model.DeleteSelection();
            break;
        case 5: model.MoveUp(); break;
        case 6: model.ClickAt({op, op}, 0); break;
        default: model.SelectAll(); break;
        }
        if (model.GetCaret() < 0 || model.GetCaret() >= model.PositionCount()) std::abort();
        if (static_cast<std::size_t>(model.ByteOffsetAt(model.GetCaret())) > model.Text().size()) std::abort();
    }
    return 0;
}
