// Main3D: the battle manager, the scene's single instance. When the scene starts it puts
// the player's car on a random start slot and a bot on every other slot (on the first
// `botLimit` of them, for the drive mode); it keeps the car templates, the cars on the
// track and the start slots the rest of the battle consults, creates replacement bots and
// leads back to the menu.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <vector>

namespace wa {

class CarController;

class Main3D : public Component {
public:
    bool canMoveBot = false;            // bots drive only while true
    std::vector<Template> cars;         // by car index 0..10; scene data
    std::vector<Template> enemieCars;   // `cars` without the player's model
    std::vector<ObjectRef> carsOnTrack; // every car of the match; destroyed bots read absent
    static inline Ref<Main3D> Instance;
    ObjectRef FollowingCamera; // carries the camera rig; scene data
    ObjectRef playerCar;
    std::vector<ObjectRef> startPos; // the objects tagged "startPosition"
    int botLimit = -1; // the most bots RaceMode puts on the track; below 0: one per free slot

    void awake() override;
    void CreatePlayerCar(int id);
    void RaceMode();
    void AddBotCar(GameObject& emptyStartPosition);
    void CreateBotCar();
    void ToMenu();

    // A start slot drawn uniformly, or null when the arena has none.
    GameObject* randomStartPosition();
    // Places a car on a slot facing the slot's direction.
    static void placeOnSlot(GameObject& car, GameObject& slot);

private:
    Routine StartEngine(Ref<CarController> car);
};

} // namespace wa
