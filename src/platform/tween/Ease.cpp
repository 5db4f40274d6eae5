#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace wa {

namespace {
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    auto arc = [&](float centre, float top) {
        const float u = t - centre / d;
        return n * u * u + top;
    };
    if (t < 2 / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}
} // namespace

float ease(Ease curve, float t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
        return std::sin(t * pi / 2);
    case Ease::InOutSine:
        return -(std::cos(pi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case Ease::OutBack: {
        constexpr float c1 = 1.70158f, c3 = c1 + 1;
        return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
    }
    case Ease::OutBounce:
        return outBounce(t);
    }
    return t;
}

} // namespace wa
