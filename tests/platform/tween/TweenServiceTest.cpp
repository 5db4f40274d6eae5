/*
 * Runs tweens inside a small engine and checks the values they hand to callbacks or write to an
 * object's transform. A tween is started between frames with an owner object, then advances as the
 * harness steps the engine by a fixed frame length, so expected values follow from the number of
 * frames. The options add a delay, an easing, unscaled time or a completion callback. Callbacks
 * write to locals of the test by reference, so those locals must outlive the frames that are run.
 */
#include "platform/tween/TweenService.h"
#include "EngineHarness.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace wa::test {
namespace {

class Tweens : public ::testing::Test {
protected:
    // The harness comes first because the service and the object are created inside it, and it is
    // destroyed last.
    EngineHarness h;
    TweenService& tweens = h.engine.addService(std::make_unique<TweenService>(h.engine));
    GameObject& obj = h.scene().createObject("obj");
};

TEST_F(Tweens, ValueFollowsDelayDurationAndEasing) {
    // A tween from 0 to 10 cannot produce -1, so that value shows that the callback has not run
    // yet.
    float linear = -1, sine = -1;
    int done = 0;
    tweens.value(
        obj, 0, 10, 1, [&](float v) { linear = v; },
        TweenOptions().after(0.5f).easing(Ease::Linear).then([&] { ++done; }));
    // No easing is named here, so this tween shows the default, which the table expects to be the
    // in-out sine curve.
    tweens.value(
        obj, 0, 10, 1, [&](float v) { sine = v; }, TweenOptions().after(0.5f));
    const float pi = std::numbers::pi_v<float>;
    struct Row {
        int frames; // of 0.1 s after the start
        float linear, sine;
    };
    // At frame 8, 0.8 s have passed and 0.5 s of them were delay, so the tween is 0.3 of the way:
    // linear gives 3, sine gives 10 * (1 - cos(0.3 pi)) / 2, about 2.06.
    const Row table[] = {
        {3, -1, -1}, // still in its delay
        {5, 0, 0},   // delay just over
        {6, 1, 10 * (1 - std::cos(pi * 0.1f)) / 2},
        {8, 3, 10 * (1 - std::cos(pi * 0.3f)) / 2},
        {10, 5, 5},
        {13, 8, 10 * (1 - std::cos(pi * 0.8f)) / 2},
        {15, 10, 10},
    };
    // Kept across the rows, so each row steps just the difference: the second runs two frames,
    // from 3 to 5.
    int at = 0;
    for (const Row& r : table) {
        for (; at < r.frames; ++at)
            h.step(0.1);
        EXPECT_NEAR(linear, r.linear, 1e-4f) << r.frames;
        EXPECT_NEAR(sine, r.sine, 1e-4f) << r.frames;
    }
    EXPECT_EQ(done, 1);
    // Ten more frames must not complete the tween again, and the finished tweens must be gone from
    // the service.
    h.run(1, 0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, EasingCurvesMeetTheirEnds) {
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                   Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
                   Ease::OutBack, Ease::OutBounce}) {
        EXPECT_NEAR(ease(e, 0), 0, 1e-5f);
        EXPECT_NEAR(ease(e, 1), 1, 1e-5f);
    }
    // In-out sine at a quarter: (1 - cos(pi / 4)) / 2 = (1 - 0.7071068) / 2. OutQuad at a half: 1
    // - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(ease(Ease::InOutSine, 0.25f), 0.1464466f, 1e-5f);
    EXPECT_NEAR(ease(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
    EXPECT_GT(ease(Ease::OutBack, 0.7f), 1.f); // overshoots
}

TEST_F(Tweens, TimeScaleZeroHaltsScaledTweensOnly) {
    float scaled = 0, unscaled = 0;
    tweens.value(
        obj, 0, 1, 1, [&](float v) { scaled = v; }, TweenOptions().easing(Ease::Linear));
    tweens.value(
        obj, 0, 1, 1, [&](float v) { unscaled = v; },
        TweenOptions().easing(Ease::Linear).unscaledTime());
    h.step(0.1);
    h.engine.time().setTimeScale(0);
    for (int i = 0; i < 5; ++i)
        h.step(0.1);
    // One frame ran before the halt and five during it, so the scaled tween stands at 0.1 and the
    // unscaled one at 0.6.
    EXPECT_NEAR(scaled, 0.1f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.6f, 1e-4f);
    h.engine.time().setTimeScale(1);
    for (int i = 0; i < 5; ++i)
        h.step(0.1);
    EXPECT_NEAR(scaled, 0.6f, 1e-4f);
}

TEST_F(Tweens, ATweenOfADestroyedObjectIsDroppedSilently) {
    int calls = 0, completed = 0;
    tweens.value(
        obj, 0, 1, 1, [&](float) { ++calls; }, TweenOptions().then([&] { ++completed; }));
    h.step(0.1);
    h.scene().destroy(obj); // gone at the end of the next frame
    h.step(0.1);
    // Taken after the frame that removes the object, since the tween may still be called during
    // that frame.
    const int atDestroy = calls;
    h.run(2, 0.1);
    EXPECT_EQ(calls, atDestroy);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, ScaleTweensChainFromWhereThePreviousOneEnded) {
    // The selection pop of a level entry: up to 1.15, then settle at 1.1.
    tweens.scale(obj, {1.15f, 1.15f, 1}, 0.15f, TweenOptions().after(0.1f));
    // Its delay ends at 0.25 s, just when the first tween finishes (0.1 + 0.15). It must take its
    // start scale then: starting from the scale at the time of this call would spoil the 1.15 read
    // below.
    tweens.scale(obj, {1.1f, 1.1f, 1}, 0.1f, TweenOptions().after(0.25f));
    h.run(0.25, 0.05);
    EXPECT_NEAR(obj.localScale().x, 1.15f, 1e-4f);
    h.run(0.1, 0.05);
    EXPECT_NEAR(obj.localScale().x, 1.1f, 1e-4f);
    EXPECT_EQ(obj.localScale().z, 1);
}

TEST_F(Tweens, LocalXMovesOnlyX) {
    obj.setLocalPosition({-500, 7, 3});
    // The target is an absolute position, so halfway between -500 and 500 is 0.
    tweens.moveLocalX(obj, 500, 1, TweenOptions().easing(Ease::Linear));
    h.run(0.5, 0.1);
    EXPECT_NEAR(obj.localPosition().x, 0, 1e-3f);
    EXPECT_EQ(obj.localPosition().y, 7);
    // Together 1.1 s for a tween of 1 s: the spare frame must not carry x past 500.
    h.run(0.6, 0.1);
    EXPECT_NEAR(obj.localPosition().x, 500, 1e-3f);
}

TEST_F(Tweens, CancelStopsWithoutFinalValueOrCallback) {
    float v = 0;
    bool completed = false;
    const TweenId id = tweens.value(
        obj, 0, 1, 1, [&](float x) { v = x; },
        TweenOptions().easing(Ease::Linear).then([&] { completed = true; }));
    for (int i = 0; i < 3; ++i)
        h.step(0.1);
    EXPECT_TRUE(tweens.running(id));
    // Three linear frames brought v to 0.3. Cancelling leaves it there instead of jumping to the
    // end value 1.
    tweens.cancel(id);
    h.run(1, 0.1);
    EXPECT_NEAR(v, 0.3f, 1e-4f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tweens.running(id));
}

TEST_F(Tweens, CompletionMayStartTheNextTween) {
    float v = 0;
    // The callback adds a tween while the service is still dealing with the one that finished. The
    // new tween starts at 1, where the old one ended, so v reads 1 at 0.2 s whether or not it has
    // begun.
    tweens.value(
        obj, 0, 1, 0.2f, [&](float x) { v = x; }, TweenOptions().easing(Ease::Linear).then([&] {
            tweens.value(
                obj, 1, 0, 0.2f, [&](float x) { v = x; }, TweenOptions().easing(Ease::Linear));
        }));
    h.run(0.2, 0.1);
    EXPECT_NEAR(v, 1, 1e-5f);
    h.run(0.2, 0.1);
    EXPECT_NEAR(v, 0, 1e-5f);
}

} // namespace
} // namespace wa::test
