// A headless engine with the null render service and helpers to place cameras and cubes.
#pragma once

#include "EngineHarness.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderService.h"

#include <gtest/gtest.h>

namespace wa::test {

// Counts the visibility notifications its object receives; the counts live outside the
// component so they can be read after it is gone.
struct VisibilityCounts {
    int visible = 0, invisible = 0;
};
class VisibilityCounter : public Component {
public:
    explicit VisibilityCounter(VisibilityCounts& counts) : counts_(counts) {}
    void onBecameVisible() override { ++counts_.visible; }
    void onBecameInvisible() override { ++counts_.invisible; }

private:
    VisibilityCounts& counts_;
};

struct RenderFixture : ::testing::Test {
    EngineHarness h;
    RenderService& render = h.engine.addService(std::make_unique<RenderService>(h.engine));
    std::shared_ptr<const Mesh> cube = std::make_shared<Mesh>(makeBox(Vec3(1)));
    std::shared_ptr<Material> grey = std::make_shared<Material>();

    Camera& addCamera(const Vec3& position, const Vec3& target, float depth = 0) {
        GameObject& o = h.scene().createObject("camera");
        o.setPosition(position);
        o.lookAt(target);
        Camera& c = o.addComponent<Camera>();
        c.depth = depth;
        return c;
    }
    GameObject& addCube(const Vec3& position, VisibilityCounts* counts = nullptr,
                        std::shared_ptr<Material> material = nullptr) {
        GameObject& o = h.scene().createObject("cube");
        o.setPosition(position);
        o.addComponent<MeshRenderer>(cube, material ? material : grey);
        if (counts) o.addComponent<VisibilityCounter>(*counts);
        return o;
    }
};

} // namespace wa::test
