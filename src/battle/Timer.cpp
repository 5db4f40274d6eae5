/*
 * Counts a match down and ends it. The remaining time lives in timerValue; the stopwatch only
 * tells when a second has passed, so stopping it holds the countdown. Once the value reaches 0,
 * the next update raises isOverGame and opens the result window, and later updates do nothing.
 */
#include "battle/Timer.h"

#include "battle/Dashboard.h"
#include "battle/OverGame.h"
#include "platform/core/Engine.h"
#include "profile/Characteristics.h"
#include "profile/Prefs.h"

#include <fmt/format.h>

#include <cmath>

namespace wa {

void Timer::start() {
    if (!Instance) Instance = Ref<Timer>(this);
    int arena = Prefs::GetIntPrefs(Prefs::activeLevel);
    const int arenas = static_cast<int>(Characteristics::timeRaceSeconds.size());
    if (arena < 0 || arena >= arenas) {
        engine().log().warning("battle: no arena {}, the match lasts as long as arena 0's", arena);
        arena = 0;
    }
    timerValue =
        static_cast<float>(Characteristics::timeRaceSeconds[static_cast<std::size_t>(arena)]);
    stopwatchP.emplace(time().makeStopwatch());
    StartTimer();
}

void Timer::StartTimer() {
    // The stopwatch exists only after start(), so earlier calls have no effect.
    if (stopwatchP) stopwatchP->start();
}

void Timer::StopTimer() {
    if (stopwatchP) stopwatchP->stop();
}

void Timer::ResetTimer() {
    // Resets the stopwatch alone; timerValue keeps the time already used up.
    if (stopwatchP) stopwatchP->reset();
}

void Timer::update() {
    if (timerValue <= 0) {
        if (!OverGame::isOverGame) {
            // Raised before the window opens, so settlement and payment happen once per match.
            OverGame::isOverGame = true;
            if (OverGame* over = OverGame::Instance.get())
                over->OpenOverGameWindow();
            else
                engine().log().warning("battle: the match is over but there is no result window");
        }
        return;
    }
    const int s = stopwatchP ? static_cast<int>(stopwatchP->elapsedSeconds()) % 60 : 0;
    // Any change of the 0..59 value counts, including the wrap from 59 to 0.
    if (s != currentTime) timerValue -= 1;
    currentTime = s;
    oldTime = s;
    show();
}

void Timer::show() {
    const int left = static_cast<int>(timerValue);
    const Dashboard* d = Dashboard::Instance.get();
    Label* label = d ? d->activeTimerLabel.get() : nullptr;
    // The label is compared too: when the control scheme changes, the new label needs the text
    // even if the time is the same.
    if (!label || (left == shown_ && label == shownOn_.get())) return;
    shown_ = left;
    shownOn_ = Ref<Label>(label);
    char text[16];
    // 125 seconds left gives 02:05.
    const auto end = fmt::format_to_n(text, sizeof text - 1, "{:02}:{:02}", left / 60,
                                      static_cast<int>(std::fmod(timerValue, 60.f)));
    label->setText(std::string_view(text, end.size));
}

} // namespace wa
