// Test kit for the UI toolkit: a canvas that records what it is asked to draw, and a
// fixture with an engine, input, the UI module and one HUD root at 1280×720.
#pragma once

#include "EngineHarness.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiModule.h"
#include "support/InputFeeder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wa::test {

class RecordingCanvas : public Canvas2D {
public:
    struct Call {
        TextureId texture;
        std::vector<Vertex2D> vertices;
        int clip[4];
    };
    std::vector<Call> calls;
    int clip[4] = {0, 0, 0, 0};
    std::uint32_t next = 1;

    TextureId createTexture(int, int, const std::uint8_t*) override { return TextureId{next++}; }
    void updateTexture(TextureId, int, int, int, int, const std::uint8_t*) override {}
    void draw(TextureId t, const Vertex2D* v, std::size_t n) override {
        calls.push_back({t, std::vector<Vertex2D>(v, v + n), {clip[0], clip[1], clip[2], clip[3]}});
    }
    void setClip(int x, int y, int w, int h) override {
        clip[0] = x;
        clip[1] = y;
        clip[2] = w;
        clip[3] = h;
    }
    std::size_t drawCallsThisFrame() const override { return calls.size(); }
    std::vector<Vertex2D> allVertices() const {
        std::vector<Vertex2D> out;
        for (auto& c : calls)
            out.insert(out.end(), c.vertices.begin(), c.vertices.end());
        return out;
    }
};

class UiFixture : public ::testing::Test {
protected:
    EngineHarness h;
    Input& input = h.engine.addService(std::make_unique<Input>());
    InputFeeder& feed = h.engine.addService(std::make_unique<InputFeeder>(input));
    RecordingCanvas canvas;
    UiModule& ui = h.engine.addService(std::make_unique<UiModule>(h.engine, &canvas));
    UIRoot& root = UIRoot::create(h.scene());

    // One frame; the canvas holds only what this frame drew.
    void step(double dt = 1.0 / 60) {
        canvas.calls.clear();
        h.step(dt);
    }
    GameObject& make(const char* name, GameObject* parent = nullptr, Vec2 pos = Vec2(0)) {
        GameObject& o = h.scene().createObject(name, parent ? parent : &root.gameObject());
        o.setLayer(5);
        o.setLocalPosition(Vec3(pos, 0));
        return o;
    }
    // Screen pixel of a point in an object's local virtual pixels.
    Vec2 screenOf(const GameObject& o, Vec2 local = Vec2(0)) const {
        return Vec2(root.camera()->worldToScreenPoint(o.transformPoint(Vec3(local, 0))));
    }
    void down(Vec2 p, int finger = 0) {
        feed.next([=](Input& in) { in.touchDown(finger, p); });
        step();
    }
    void move(Vec2 p, int finger = 0) {
        feed.next([=](Input& in) { in.touchMove(finger, p); });
        step();
    }
    void up(Vec2 p, int finger = 0) {
        feed.next([=](Input& in) { in.touchUp(finger, p); });
        step();
    }
};

} // namespace wa::test
