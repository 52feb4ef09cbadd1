/*
 * Adds typed text to the one field that has the shared focus, and shows the result in its label.
 */
#include "host/ui/TextField.h"

#include "host/input/Input.h"

namespace Host {
namespace {

constexpr std::size_t MostBytes = 400;

struct Focus {
    Handle<TextField> field;
};

} // namespace

void TextField::OnActivated() {
    Shared<Focus>().field = this;
}

void TextField::OnFrame(float) {
    const Input& input = Shared<Input>();
    const bool hasFocus = Shared<Focus>().field.Get() == this;
    // Input that would pass the limit is dropped whole, so no character is cut in half.
    if (hasFocus && _text.size() + input.TypedText().size() <= MostBytes) {
        _text += input.TypedText();
    }
    // The byte is judged before it is popped, so a two-byte character loses its later byte, then
    // its first, and the loop ends.
    for (bool isErasing = hasFocus && input.WasPressed(Key::Backspace); isErasing && !_text.empty(); _text.pop_back()) {
        // A character's later bytes all begin with the bits 10.
        isErasing = (_text.back() & 0xc0) == 0x80;
    }
    _placeholder.SetActive(_text.empty());
    // The bar is only shown; it never enters the text.
    _label.SetText(hasFocus && !_text.empty() ? _text + "|" : _text);
}

} // namespace Host
