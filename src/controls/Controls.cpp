/*
 * Keeps one control scheme object active and sets the static flags that describe how it drives. A
 * scheme is chosen by position, which also resizes the pause buttons and stores the choice, or by
 * stepping to the next one, which does neither. Both ways switch everything off before switching
 * one on, and hand the new scheme's labels to the HUD.
 */
#include "controls/Controls.h"

#include "controls/ControlTypeBTN.h"
#include "controls/ControlsHooks.h"
#include "controls/SchemeInput.h"
#include "controls/TypeControls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "profile/Prefs.h"

namespace wa {

// Static flags outlast any Controls object, so they need a reset of their own.
void Controls::resetStatics() {
    isJoistick = autoshot = autogas = false;
}

void Controls::awake() {
    // Held from waking until onDestroy releases it.
    schemeInput_ = SchemeInput::install(engine());
}

void Controls::onDestroy() {
    schemeInput_.reset();
}

void Controls::start() {
    currentControl = 0;
    ChangeControlOnPauseId(Prefs::GetIntPrefs(Prefs::activeControl));
}

void Controls::update() {
    autoHide.update(engine(), controlsList);
}

void Controls::allOff() {
    for (const ObjectRef& s : controlsList)
        if (GameObject* o = s.get()) o->setActive(false);
}

void Controls::switchOn(GameObject& scheme) {
    scheme.setActive(true);
    const TypeControls* type = scheme.getComponent<TypeControls>();
    // The HUD takes the active scheme's kill and clock labels.
    const ControlsHooks& hooks = ControlsHooks::of(engine());
    if (type && hooks.onSchemeLabels)
        hooks.onSchemeLabels(type->activeKillEnemiesLabel.get(), type->activeTimerLabel.get());
}

void Controls::setFlags(typeControl kind) {
    // Clearing first means at most one flag is set afterwards; buttonsSimple leaves all three off.
    isJoistick = autoshot = autogas = false;
    switch (kind) {
    case typeControl::buttonsAutoShot:
        autoshot = true;
        break;
    case typeControl::buttonsSimple:
        break;
    case typeControl::buttonAutogas:
        autogas = true;
        break;
    case typeControl::joisticRight:
    case typeControl::joisticLeft:
    case typeControl::joysticStatic:
        isJoistick = true;
        break;
    }
}

void Controls::ChangeControlOnPauseId(int id) {
    const int count = static_cast<int>(controlsList.size());
    // Checked before anything is switched off, so a request that cannot be met leaves the current
    // scheme active. With 5 schemes, position 9 falls back to kDefaultControl if that is below 5,
    // else to 0.
    if (id < 0 || id >= count || !controlsList[static_cast<std::size_t>(id)]) {
        const int fallback = kDefaultControl < count ? kDefaultControl : 0;
        if (count == 0 || !controlsList[static_cast<std::size_t>(fallback)]) {
            engine().log().warning("controls: scheme {} asked for, but there is no scheme", id);
            return;
        }
        engine().log().warning("controls: no scheme at position {} (0..{}), using {}", id,
                               count - 1, fallback);
        id = fallback;
    }
    GameObject& scheme = *controlsList[static_cast<std::size_t>(id)].get();

    allOff();
    for (const ObjectRef& b : changeBtns) {
        GameObject* o = b.get();
        if (!o) continue;
        const ControlTypeBTN* btn = o->getComponent<ControlTypeBTN>();
        // The chosen button grows to 1.1 in x and y, the others return to 1, and z is kept.
        const float s = btn && btn->_id == id ? 1.1f : 1.f;
        o->setLocalScale({s, s, o->localScale().z});
    }
    // Positions 0 to 4 have fixed flags whatever their TypeControls says, so reordering
    // controlsList changes how schemes drive.
    switch (id) {
    case 0:
    case 1:
    case 4:
        isJoistick = true;
        autogas = autoshot = false;
        break;
    case 2:
        isJoistick = autogas = autoshot = false;
        break;
    case 3:
        isJoistick = autoshot = false;
        autogas = true;
        break;
    default: // further schemes say themselves how they drive
        if (const TypeControls* type = scheme.getComponent<TypeControls>())
            setFlags(type->currentTypeControl);
        break;
    }
    // Stores the position actually used, so an invalid saved choice is replaced by the fallback.
    Prefs::SetIntPrefs(Prefs::activeControl, id);
    switchOn(scheme);
}

void Controls::ChangeControl() {
    const int count = static_cast<int>(controlsList.size());
    if (count == 0) return;
    allOff();
    // Wraps at the end: with 3 schemes the order is 0, 1, 2, 0.
    currentControl = currentControl + 1 < count ? currentControl + 1 : 0;
    GameObject* scheme = controlsList[static_cast<std::size_t>(currentControl)].get();
    if (!scheme) return;
    const TypeControls* type = scheme->getComponent<TypeControls>();
    if (type) engine().log().debug("{}", typeControlName(type->currentTypeControl));
    switchOn(*scheme);
    if (type) setFlags(type->currentTypeControl);
}

} // namespace wa
