// Ease: easing curves for tweens, each mapping progress 0..1 to 0..1 (back and elastic
// curves overshoot in between).
#pragma once

namespace wa {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    OutBounce,
};

float ease(Ease curve, float t);

} // namespace wa
