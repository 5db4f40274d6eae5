// ControlsFixture: the UI test fixture (engine, input fed between frames, UI module, one
// HUD root at 1280×720) with a fresh profile store bound for the game, the log kept, and
// the controls' statics reset before and after each test.
#pragma once

#include "controls/Controls.h"
#include "controls/ControlsStatics.h"
#include "controls/Joystick.h"
#include "controls/ShotBTN.h"
#include "controls/TypeControls.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/TempDir.h"
#include "platform/ui/UiTestKit.h"
#include "profile/Game.h"
#include "profile/Prefs.h"

#include <string>
#include <vector>

namespace wa::test {

class ControlsFixture : public UiFixture {
protected:
    ControlsFixture() {
        EXPECT_TRUE(store.open(dir / "profile.db").ok());
        h.engine.log().setHandler([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
        Game::Bind(&h.engine);
        Prefs::ResetRunState();
        resetControlsStatics();
    }
    ~ControlsFixture() override {
        resetControlsStatics();
        Game::Bind(nullptr);
        h.engine.log().setHandler({});
    }

    bool logged(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Screen pixel of a world point of the HUD.
    Vec2 screenAt(Vec3 world) const { return Vec2(root.camera()->worldToScreenPoint(world)); }
    // Queues a key change for the next frame.
    void queueKey(Key k, bool held) {
        feed.next([=](Input& in) { in.keyChanged(k, held); });
    }

    TempDir dir;
    ProfileStore& store = h.engine.addService(std::make_unique<ProfileStore>(h.engine.log()));
    std::vector<std::string> lines;
};

} // namespace wa::test
