// WrapContent: lays the direct children of its object out `itemSize` apart along the
// scroll view's axis (left to right, or top to bottom) and moves each child that leaves
// one end of the view by the length of the whole row to the other end, so the entries
// repeat endlessly in both directions. Sits on the grid object inside a ScrollView.
#pragma once

#include "platform/core/Component.h"

namespace wa {

class ScrollView;

class WrapContent : public Component {
public:
    int itemSize = 100; // virtual pixels between entries

    // Places the children at 0, itemSize, 2·itemSize… in child order.
    void reposition();
    // Moves children that passed half the row's length from the view centre.
    void wrap();

    void start() override;
    void lateUpdate() override { wrap(); }

private:
    int axis() const;
    ScrollView* view() const;
};

} // namespace wa
