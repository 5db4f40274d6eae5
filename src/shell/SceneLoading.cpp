/*
 * Shared loading code: a coroutine polls the load and hands its progress to a callback, which can
 * pass it on to showProgress.
 */
#include "shell/SceneLoading.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite2D.h"

#include <cmath>

#include <fmt/format.h>

namespace wa {

std::string percentText(float progress) {
    return fmt::format("{}%", std::lround(static_cast<double>(progress) * 100.0));
}

void showProgress(Sprite2D* loader, Label* percent, float progress) {
    if (loader) loader->setFillAmount(progress);
    if (percent) percent->setText(percentText(progress));
}

// The name and the callback come by value, so the coroutine keeps its own copies across the waits.
Routine loadSceneShowingProgress(Engine& engine, std::string sceneName,
                                 std::function<void(float)> show) {
    co_await waitSeconds(0.1f);
    const std::shared_ptr<AsyncLoad> load = engine.loadSceneAsync(sceneName);
    while (!load->isDone) {
        show(load->progress);
        co_await nextFrame();
    }
}

} // namespace wa
