#include "garage/ConvertString.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

#include <cstdlib>

namespace wa {

std::string ConvertString::FormatPrice(int _price) {
    if (_price == 0) return "0";
    const long long magnitude = std::llabs(static_cast<long long>(_price));
    const std::string digits = std::to_string(magnitude);
    const int count = static_cast<int>(digits.size());
    std::string out = _price < 0 ? "-" : "";
    // Twelve digit places, counted from the right; a place left of the first digit prints
    // nothing, the separators after places 9, 6 and 3 always print.
    for (int place = 11; place >= 0; --place) {
        const int index = count - 1 - place;
        if (index >= 0) out += digits[static_cast<std::size_t>(index)];
        if (place > 0 && place % 3 == 0) out += ' ';
    }
    return out;
}

void ConvertString::PriceLabel(GameObject* label, int _price) {
    if (!label) return;
    if (Label* l = label->getComponent<Label>()) l->setText(FormatPrice(_price));
}

} // namespace wa
