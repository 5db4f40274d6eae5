/*
 * Edits a text while selected and mirrors it in a Label. Both setValue and the typing in update
 * filter through append, then refresh the label before raising changed. Selection is reported to
 * the UiModule if there is one, and onSelect records it in selected_, which gates update.
 */
#include "platform/ui/TextInput.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiModule.h"

#include <cmath>

namespace wa {

namespace {

// Length of the UTF-8 sequence that starts with byte c (1 for stray bytes).
std::size_t sequenceLength(unsigned char c) {
    // The leading bits give the length: 0xE2 >> 4 is 14, so 3 bytes.
    return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
}

std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += sequenceLength(static_cast<unsigned char>(s[i])))
        ++n;
    return n;
}

// Appends the characters of `typed` while the limit allows; returns whether any was added.
bool append(std::string& value, std::string_view typed, int limit) {
    bool added = false;
    std::size_t count = codePoints(value);
    for (std::size_t i = 0; i < typed.size();) {
        // Cuts the length so that an incomplete sequence at the end does not reach past the text.
        const std::size_t len =
            std::min(sequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        const auto c = static_cast<unsigned char>(typed[i]);
        if (limit > 0 && count >= static_cast<std::size_t>(limit)) break;
        // Control characters are dropped and do not count towards the limit.
        if (len > 1 || (c >= 0x20 && c != 0x7F)) {
            value.append(typed.substr(i, len));
            ++count;
            added = true;
        }
        i += len;
    }
    return added;
}

} // namespace

// A label assigned beforehand is kept.
void TextInput::awake() {
    if (!label) label = Ref<Label>(gameObject().getComponentInChildren<Label>());
    show();
}

void TextInput::setValue(std::string_view text) {
    std::string v;
    append(v, text, characterLimit);
    // Compares after filtering, so text that is cut back to the current value raises nothing.
    if (v == value_) return;
    value_ = std::move(v);
    show();
    changed.raise(value_);
}

void TextInput::setSelected(bool selected) {
    auto* ui = engine().service<UiModule>();
    if (ui) {
        if (selected)
            ui->setSelected(&gameObject());
        else if (ui->selected() == &gameObject())
            ui->setSelected(nullptr);
    }
    // Skipped when selected_ already matches, so onSelect does not run twice for one change.
    if (selected != selected_) onSelect(selected); // also without a UI module
}

void TextInput::onSelect(bool selected) {
    selected_ = selected;
    if (!selected)
        if (Label* l = label.get()) l->showCaret = false;
}

// A disabled input must not stay the selected object.
void TextInput::onDisable() {
    setSelected(false);
}

void TextInput::update() {
    if (!selected_) return;
    if (Input* in = engine().service<Input>()) {
        bool edited = append(value_, in->textTyped(), characterLimit);
        if (in->keyDown(Key::Backspace) && !value_.empty()) {
            std::size_t i = value_.size() - 1;
            // Steps back over continuation bytes to erase a whole character: in 61 C3 A9 it stops
            // at C3 and leaves 61.
            while (i > 0 && (static_cast<unsigned char>(value_[i]) & 0xC0) == 0x80)
                --i;
            value_.erase(i);
            edited = true;
        }
        // Typing and backspace within one update raise changed once.
        if (edited) {
            show();
            changed.raise(value_);
        }
        if (in->keyDown(Key::Enter)) {
            submitted.raise(value_);
            setSelected(false);
            // Returns before the caret line, which would show the caret again after deselection.
            return;
        }
    }
    // Half a second on, half a second off, in unscaled time so that a changed time scale does not
    // affect it.
    if (Label* l = label.get()) l->showCaret = std::fmod(time().unscaledTime(), 1.0) < 0.5;
}

void TextInput::show() {
    if (Label* l = label.get()) l->setText(value_);
}

} // namespace wa
