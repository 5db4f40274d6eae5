// ConvertString: the garage's money format: "0" for no money, otherwise the digits in
// four groups of three from the right, each group separator printed even where no digit
// stands left of it (1500 reads "  1 500"), a minus sign in front of everything.
#pragma once

#include <string>

namespace wa {

class GameObject;

class ConvertString {
public:
    static std::string FormatPrice(int _price);
    // Writes the formatted amount into the Label on `label`; nothing without one.
    static void PriceLabel(GameObject* label, int _price);
};

} // namespace wa
