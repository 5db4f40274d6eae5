// TextInput: an editable line of text shown by a Label. Focus comes from a press on the
// object or from code (setSelected); while focused it takes the text typed this frame
// (Input::textTyped), removes the last character on Backspace, submits on Enter (and
// gives up focus), and shows a blinking caret. `characterLimit` counts characters
// (code points), not bytes; control characters are never inserted.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Notification.h"
#include "platform/ui/UiEventHandler.h"

#include <string>
#include <string_view>

namespace wa {

class Label;

class TextInput : public Component, public UiEventHandler {
public:
    Ref<Label> label;       // shows the value; empty: the first Label on or below this object
    int characterLimit = 0; // 0: no limit

    Notification<const std::string&> changed, submitted;

    const std::string& value() const { return value_; }
    void setValue(std::string_view text); // cut to the limit
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    void awake() override;
    void update() override;
    void onDisable() override;
    void onSelect(bool selected) override;

private:
    void show();
    std::string value_;
    bool selected_ = false;
};

} // namespace wa
