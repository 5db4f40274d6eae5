// RenderService, in order: construction and registration; the frame phases; visibility;
// building the frame's draw list (sun and shadow, camera passes, batches, particles).
#include "platform/render/RenderService.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace wa {

namespace {

// Casters this far beyond the shadowed range (towards the sun) still throw shadows in.
constexpr float kShadowCasterReach = 80; // metres

} // namespace

// The item remembers its slot so that removeFrom needs no search. One index_ per item means it can
// be in one list, once.
template <class T> void RenderService::addTo(std::vector<T*>& list, T& item) {
    item.index_ = list.size();
    list.push_back(&item);
}

// Constant-time removal that does not keep the order: the last item takes the freed slot. Removing
// A from A, B, C leaves C, B, with C's index_ set to 0. An item that is not in the list, or was
// removed before, fails the pointer check and nothing happens.
template <class T> void RenderService::removeFrom(std::vector<T*>& list, T& item) {
    if (item.index_ >= list.size() || list[item.index_] != &item) return;
    list[item.index_] = list.back();
    list[item.index_]->index_ = item.index_;
    list.pop_back();
}

RenderService::RenderService(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {
    // A Screen that is already registered is shared, so a size set before this service was added
    // is kept; otherwise one is added to the engine.
    screen_ = engine.service<Screen>();
    if (!screen_) screen_ = &engine.addService(std::make_unique<Screen>());
    defaultMaterial_.color = {0.8f, 0.8f, 0.8f, 1};
}

RenderService::RenderService(Engine& engine)
    : RenderService(engine, std::make_unique<NullRenderBackend>()) {}

// The delegated constructor has finished by the time the body runs, with backend_ null if OpenGL
// failed. The null backend must be put in here because the other methods use backend_ unchecked.
RenderService::RenderService(Engine& engine, Window& window)
    : RenderService(engine, makeGlRenderBackend(window, engine.log())) {
    if (!backend_) {
        engine.log().error("render: OpenGL cannot draw here; running without images");
        backend_ = std::make_unique<NullRenderBackend>();
    }
}

RenderService::~RenderService() = default;

TextureId RenderService::createTexture(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        engine_.log().warning("render: texture of {}x{} refused", width, height);
        return {};
    }
    return backend_->createSurfaceTexture(width, height, rgba);
}

// Holds one request until present(); a second call before then replaces the first path.
void RenderService::saveScreenshot(std::string path) {
    screenshotPath_ = std::move(path);
}

// lights_ is in order of enabling, so the first match is the active scene's oldest enabled light.
// If that scene has none, the oldest from another scene is used; null means no light is enabled.
Light* RenderService::sun() const {
    const Scene* active = engine_.activeScene();
    for (Light* l : lights_)
        if (&l->scene() == active) return l;
    return lights_.empty() ? nullptr : lights_.front();
}

// The size is handed over at once because syncScreen tells the cameras only when it changes, and a
// camera added later would otherwise miss it.
void RenderService::addCamera(Camera& c) {
    addTo(cameras_, c);
    c.setScreenSize(screen_->width, screen_->height);
}
void RenderService::removeCamera(Camera& c) {
    removeFrom(cameras_, c);
}
void RenderService::addRenderer(MeshRenderer& r) {
    addTo(renderers_, r);
    // Every renderer may turn visible or not in one frame (a camera cut, a respawn): room
    // for that now keeps the visibility pass from allocating.
    if (transitions_.capacity() < renderers_.size()) transitions_.reserve(renderers_.capacity());
}
// Must run before the renderer goes away, since renderers_ holds bare pointers. The queued
// transition holds an object reference instead, so it can outlive the renderer.
void RenderService::removeRenderer(MeshRenderer& r) {
    removeFrom(renderers_, r);
    r.inMap_ = false; // the next map is drawn without it
    // Seen no more; the others on its object hear of it in the next visibility pass.
    if (r.visible_) transitions_.push_back({r.gameObject().ref(), false});
    r.visible_ = false;
}
void RenderService::addLight(Light& l) {
    addTo(lights_, l);
}
void RenderService::removeLight(Light& l) {
    // Keep the order of enabling: the first enabled light is the sun.
    std::erase(lights_, &l);
    // Erasing shifts the later lights down by one, so their stored slots are written again.
    for (std::size_t i = 0; i < lights_.size(); ++i)
        lights_[i]->index_ = i;
}
void RenderService::addParticles(ParticleSystem& p) {
    addTo(particles_, p);
}
void RenderService::removeParticles(ParticleSystem& p) {
    removeFrom(particles_, p);
}

// ---- Frame phases

void RenderService::sceneCreated(Scene& scene) {
    RenderSettings::of(scene);
}

// Counting starts afresh in building_, while stats_ keeps the last finished frame's numbers until
// present() replaces them.
void RenderService::frameBegin() {
    building_ = RenderStats();
    backend_->beginFrame();
}

void RenderService::particles() {
    const float dt = engine_.time().deltaTime();
    for (ParticleSystem* p : particles_)
        p->simulate(dt);
}

// The size starts from Screen, so a backend without a surface leaves it as it is. screenW_ and
// screenH_ hold what the cameras were last told; they start at 0, so the first valid size reaches
// every camera.
void RenderService::syncScreen() {
    int w = screen_->width, h = screen_->height;
    backend_->drawableSize(w, h);
    if (w <= 0 || h <= 0) return; // minimised: keep the last size
    screen_->width = w;
    screen_->height = h;
    if (w == screenW_ && h == screenH_) return;
    screenW_ = w;
    screenH_ = h;
    for (Camera* c : cameras_)
        c->setScreenSize(w, h);
}

void RenderService::sortCameras() {
    // A camera with an empty viewport draws nothing, so it sees nothing either.
    drawOrder_.clear();
    for (Camera* c : cameras_)
        if (c->rect.width > 0 && c->rect.height > 0) drawOrder_.push_back(c);
    // Equal depths fall back to the slot in cameras_, because std::sort alone gives equal elements
    // no fixed order.
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->index_ < b->index_;
    });
}

// ---- Visibility

void RenderService::visibility() {
    syncScreen();
    sortCameras();
    const std::size_t n = drawOrder_.size();
    // These vectors only grow, so the inner lists of seen_ keep their capacity when the number of
    // cameras drops. Entries from n on are left over from earlier frames and must not be read.
    if (frustums_.size() < n) frustums_.resize(n);
    if (seen_.size() < n) seen_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        frustums_[i] = Frustum(drawOrder_[i]->viewProjection());
        seen_[i].clear();
    }
    int visible = 0;
    for (MeshRenderer* r : renderers_) {
        bool seen = false;
        if (r->mesh) {
            const Bounds b = r->worldBounds();
            const int layer = r->gameObject().layer();
            for (std::size_t i = 0; i < n; ++i)
                if (drawOrder_[i]->drawsLayer(layer) && frustums_[i].intersects(b)) {
                    seen = true;
                    seen_[i].push_back(r);
                }
        }
        // Counted once however many cameras see it, unlike renderersDrawn, which counts once per
        // camera.
        visible += seen ? 1 : 0;
        if (seen != r->visible_) {
            r->visible_ = seen;
            transitions_.push_back({r->gameObject().ref(), seen});
        }
    }
    building_.visibleRenderers = visible;
    building_.cameras = static_cast<int>(n);
    // Handlers run only after the loop: one that switches a renderer off calls removeRenderer,
    // which would reorder renderers_ in the middle of the iteration.
    dispatchVisibility();
}

// Tells every active component on the object, not just the renderer. Transitions queued by
// removeRenderer since the last pass come first, then those found in this one.
void RenderService::dispatchVisibility() {
    // Handlers may switch renderers off, which queues more transitions: read the size anew.
    for (std::size_t i = 0; i < transitions_.size(); ++i) {
        // A copy, since a handler may add to transitions_ and make the vector move its storage.
        const Transition t = transitions_[i];
        GameObject* o = t.object.get();
        // The object may have been destroyed or switched off since the transition was queued; it
        // is then skipped without notice.
        if (!o || o->destroyQueued() || !o->activeInHierarchy()) continue;
        for (std::size_t k = 0; k < o->componentCount(); ++k) {
            Component& c = o->component(k);
            if (!c.isActiveAndEnabled()) continue;
            if (t.visible)
                c.onBecameVisible();
            else
                c.onBecameInvisible();
        }
    }
    transitions_.clear();
}

// ---- The frame's draw list

const RenderSettings& RenderService::activeSettings() {
    Scene* s = engine_.activeScene();
    return s ? RenderSettings::of(*s) : defaultSettings_;
}

// Needs the camera lists from visibility() in the same frame. The sun comes first because it
// decides whether shadow batches are built, and particles are packed before the camera passes,
// which refer to their places in the buffer.
void RenderService::render3D() {
    frame_.clear();
    frame_.width = screenW_;
    frame_.height = screenH_;
    const RenderSettings& settings = activeSettings();
    frame_.settings = &settings;
    buildSun(settings);
    if (frame_.sun.shadows) buildShadowBatches();
    packParticles();
    for (std::size_t i = 0; i < drawOrder_.size(); ++i)
        buildCameraPass(i);
    backend_->draw(frame_);
    // The map drawn at the end of this frame holds the casters as they stand now.
    mapDrawn_ = frame_.sun.shadows;
    // Without a map the stored poses are left stale; mapDrawn_ keeps the next frame from reading
    // them.
    if (!mapDrawn_) return;
    // Renderers that cast no shadow are recorded too, because they also look themselves up in the
    // map when they receive one. This must follow the camera passes, which still read the previous
    // poses.
    for (MeshRenderer* r : renderers_) {
        r->mapPose_ = r->gameObject().localToWorld();
        r->inMap_ = true;
    }
}

void RenderService::present() {
    building_.canvasDrawCalls = static_cast<int>(backend_->canvas().drawCallsThisFrame());
    building_.drawCalls = building_.shadowDrawCalls + building_.skyDrawCalls +
                          building_.meshDrawCalls + building_.particleDrawCalls +
                          building_.canvasDrawCalls;
    // Published before the backend presents, so the totals stand even when a screenshot fails.
    stats_ = building_;
    std::string error;
    const bool ok = backend_->present(screenshotPath_, error);
    if (!screenshotPath_.empty()) {
        if (ok)
            engine_.log().info("render: screenshot saved to {}", screenshotPath_);
        else
            engine_.log().error("render: screenshot {} not saved: {}", screenshotPath_, error);
        // Cleared on success and failure alike: a request lasts one frame and is not retried.
        screenshotPath_.clear();
    }
}

// Without a light, frame_.sun keeps the disabled default that clear() gave it. The sun's light is
// filled in before the shadow checks, so it still shines when shadows are off or no camera
// qualifies.
void RenderService::buildSun(const RenderSettings& settings) {
    const Light* light = sun();
    if (!light) return;
    SunPass& s = frame_.sun;
    s.enabled = true;
    s.towardSun = -light->direction();
    // A colour channel of 0.5 at intensity 2 becomes 0.25 * 2 = 0.5 in linear light.
    s.color = srgbToLinear(light->color) * light->intensity;
    s.shadowStrength = std::clamp(light->shadowStrength, 0.f, 1.f);
    // Shadows follow the main camera: the first perspective camera that clears.
    const Camera* main = nullptr;
    for (const Camera* c : drawOrder_)
        if (!c->orthographic && c->clearColor) {
            main = c;
            break;
        }
    if (!light->shadows || !main || settings.shadowDistance <= 0) return;
    s.shadows = true;

    const GameObject& eye = main->gameObject();
    // The map covers a sphere around a point halfway along the reach. With a reach of 100 m the
    // focus lies 50 m ahead and the radius is 60 m, so along the view direction it spans from 10 m
    // behind the camera to 110 m ahead.
    const float reach = std::min(settings.shadowDistance, main->farClip);
    const float radius = reach * 0.6f;
    const Vec3 focus = eye.position() + eye.forward() * (reach * 0.5f);
    const Vec3 dir = light->direction();
    // Within about 8 degrees of vertical, the usual up vector is nearly parallel to the light and
    // lookAt would break down, so Z takes its place.
    const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Mat4 view = glm::lookAtLH(Vec3(0), dir, up); // rotation only
    Vec3 f = Vec3(view * Vec4(focus, 1));
    // Move the map in whole texels so shadow edges stay put while the camera moves.
    const float texel = 2 * radius / static_cast<float>(kShadowMapSize);
    // Works because the view has no translation: light-space coordinates then depend on the world
    // alone. For a radius of 60 m a texel is 120 / 1024 = 0.117 m, and x = 1.0 snaps down to 8
    // texels, 0.9375.
    f.x = std::floor(f.x / texel) * texel;
    f.y = std::floor(f.y / texel) * texel;
    // Depth grows away from the sun, so the extra caster reach is taken off the near plane.
    const Mat4 proj = glm::orthoLH_ZO(f.x - radius, f.x + radius, f.y - radius, f.y + radius,
                                      f.z - radius - kShadowCasterReach, f.z + radius);
    s.lightViewProjection = proj * view;
    s.texelSize = texel;
    // The light's biases are in texels; scaling them to metres keeps them in step with the map's
    // resolution when the shadow distance changes.
    s.shadowBias = Vec3(light->shadowNormalBias, light->shadowSlopeBias, light->shadowBias) * texel;
}

// Goes through all renderers rather than seen_, since a caster outside every camera's view can
// still throw a shadow into it. The null material lets all casters of one mesh share a batch.
void RenderService::buildShadowBatches() {
    const Frustum light(frame_.sun.lightViewProjection);
    items_.clear();
    for (MeshRenderer* r : renderers_)
        if (r->castShadows && r->mesh && light.intersects(r->worldBounds()))
            items_.push_back({nullptr, r->mesh.get(), &r->gameObject().localToWorld(),
                              &r->gameObject().localToWorld(), 0});
    frame_.firstShadowBatch = static_cast<std::uint32_t>(frame_.batches.size());
    appendBatches(0);
    frame_.shadowBatchCount =
        static_cast<std::uint32_t>(frame_.batches.size()) - frame_.firstShadowBatch;
    building_.shadowDrawCalls += static_cast<int>(frame_.shadowBatchCount);
}

// Turns items_ from firstItem on into batches at the end of frame_.batches. Sorting puts equal
// material and mesh pairs side by side, so one walk can join them; opaque ones come first.
void RenderService::appendBatches(std::size_t firstItem) {
    const auto transparent = [](const Material* m) { return m && m->transparent; };
    std::sort(items_.begin() + static_cast<std::ptrdiff_t>(firstItem), items_.end(),
              [&](const DrawItem& a, const DrawItem& b) {
                  const bool ta = transparent(a.material), tb = transparent(b.material);
                  if (ta != tb) return tb;
                  // Pointer order carries no meaning here; it only brings equal materials
                  // together.
                  if (a.material != b.material) return a.material < b.material;
                  return a.mesh < b.mesh;
              });
    const std::size_t firstBatch = frame_.batches.size();
    std::size_t opaqueEnd = firstBatch;
    for (std::size_t i = firstItem; i < items_.size();) {
        // Two items of mesh A and one of mesh B in the same material give two batches, with counts
        // 2 and 1, the second starting two instances after the first.
        MeshBatch batch{items_[i].mesh, items_[i].material,
                        static_cast<std::uint32_t>(frame_.instances.size()), 0, 0};
        for (; i < items_.size() && items_[i].mesh == batch.mesh &&
               items_[i].material == batch.material;
             ++i) {
            // instances and mapPoses grow together, so one index serves both. The matrices are
            // copied here, and the pointers in items_ are not needed afterwards.
            frame_.instances.push_back(*items_[i].model);
            frame_.mapPoses.push_back(*items_[i].mapPose);
            ++batch.instanceCount;
            batch.size = std::max(batch.size, items_[i].size);
        }
        frame_.batches.push_back(batch);
        if (!transparent(batch.material)) opaqueEnd = frame_.batches.size();
    }
    // Only this call's opaque batches are reordered; transparent ones stay behind them. The
    // instances need not move, because each batch carries its own firstInstance.
    std::sort(frame_.batches.begin() + static_cast<std::ptrdiff_t>(firstBatch),
              frame_.batches.begin() + static_cast<std::ptrdiff_t>(opaqueEnd),
              [](const MeshBatch& a, const MeshBatch& b) { return a.size < b.size; });
}

// index is a position in drawOrder_ and picks the matching entries of seen_ and frustums_.
void RenderService::buildCameraPass(std::size_t index) {
    const Camera& c = *drawOrder_[index];
    const GameObject& o = c.gameObject();
    CameraPass pass;
    pass.view = c.view();
    pass.projection = c.projection();
    pass.eye = o.position();
    pass.right = o.right();
    pass.up = o.up();
    const auto px = [](float fraction, int size) {
        return static_cast<int>(
            std::lround(std::clamp(fraction, 0.f, 1.f) * static_cast<float>(size)));
    };
    pass.viewport.x = px(c.rect.x, screenW_);
    pass.viewport.y = px(c.rect.y, screenH_);
    // Both edges are rounded and then subtracted, so viewports that share an edge leave no gap or
    // overlap. At 101 pixels, two halves become 0 to 51 and 51 to 101, with widths 51 and 50. The
    // clamp cuts off what reaches past the screen.
    pass.viewport.width = px(c.rect.x + c.rect.width, screenW_) - pass.viewport.x;
    pass.viewport.height = px(c.rect.y + c.rect.height, screenH_) - pass.viewport.y;
    pass.clear = c.clearColor;
    pass.sky = c.drawSky;
    pass.background = c.background;
    pass.round = c.round;
    // A narrow viewport can round to zero pixels even though sortCameras let it through; no pass
    // is added for it.
    if (pass.viewport.width <= 0 || pass.viewport.height <= 0) return;

    items_.clear();
    for (MeshRenderer* r : seen_[index]) {
        // Checked again because a visibility handler may have switched the renderer off after
        // seen_ was filled.
        if (!r->isActiveAndEnabled() || !r->mesh) continue;
        // Renderers without a material share one default, so they batch together by mesh.
        const Material* m = r->material ? r->material.get() : &defaultMaterial_;
        const Mat4& pose = r->gameObject().localToWorld();
        // Without a map from the last frame, the backend draws this frame's first.
        const Mat4& mapPose = mapDrawn_ && r->inMap_ ? r->mapPose_ : pose;
        items_.push_back({m, r->mesh.get(), &pose, &mapPose, glm::length(r->worldBounds().size())});
        building_.trianglesDrawn += static_cast<long>(r->mesh->triangleCount());
    }
    building_.renderersDrawn += static_cast<int>(items_.size());
    pass.firstBatch = static_cast<std::uint32_t>(frame_.batches.size());
    appendBatches(0);
    pass.batchCount = static_cast<std::uint32_t>(frame_.batches.size()) - pass.firstBatch;

    // Particle systems lie in the buffer in drawing order; neighbours that this camera
    // sees merge into one range.
    pass.firstRange = static_cast<std::uint32_t>(frame_.particleRanges.size());
    // s counts along packedOrder_ and particleFirst_, not particles_, so ranges come out in buffer
    // order.
    for (std::size_t s = 0; s < particles_.size(); ++s) {
        const ParticleSystem& p = *particles_[packedOrder_[s]];
        const std::uint32_t first = particleFirst_[s];
        const auto count = static_cast<std::uint32_t>(p.live_);
        if (count == 0 || !c.drawsLayer(p.gameObject().layer()) ||
            !frustums_[index].intersects(p.bounds()))
            continue;
        auto& ranges = frame_.particleRanges;
        // Ranges of 10 particles at 0 and 5 at 10 merge into one of 15 at 0. A culled system with
        // live particles leaves a gap and starts a new range. The size check stops a merge into
        // the previous camera's range.
        if (ranges.size() > pass.firstRange && ranges.back().first + ranges.back().count == first)
            ranges.back().count += count;
        else
            ranges.push_back({first, count});
    }
    pass.rangeCount = static_cast<std::uint32_t>(frame_.particleRanges.size()) - pass.firstRange;

    building_.skyDrawCalls += pass.clear && pass.sky ? 1 : 0;
    building_.meshDrawCalls += static_cast<int>(pass.batchCount);
    building_.particleDrawCalls += static_cast<int>(pass.rangeCount);
    frame_.cameras.push_back(pass);
}

// Copies the live particles of every system into one buffer shared by all cameras; each camera
// later picks ranges from it. Must run before buildCameraPass.
void RenderService::packParticles() {
    // Covering particles (smoke) first, glowing ones over them.
    packedOrder_.clear();
    for (int glowing = 0; glowing < 2; ++glowing)
        for (std::size_t i = 0; i < particles_.size(); ++i)
            if ((particles_[i]->settings.additive >= 0.5f) == (glowing == 1))
                packedOrder_.push_back(static_cast<std::uint32_t>(i));
    particleFirst_.clear();
    int live = 0;
    for (std::uint32_t i : packedOrder_) {
        const ParticleSystem& p = *particles_[i];
        const ParticleSettings& s = p.settings;
        // Stored for empty systems as well, so that particleFirst_ stays parallel to packedOrder_.
        particleFirst_.push_back(static_cast<std::uint32_t>(frame_.particles.size()));
        const float additive = std::clamp(s.additive, 0.f, 1.f);
        for (std::size_t k = 0; k < p.live_; ++k) {
            const ParticleSystem::Particle& q = p.pool_[k];
            const float t = std::clamp(q.age / q.lifetime, 0.f, 1.f);
            // Size runs linearly from birth to death: 0.4 m with an endSize of 0.5 is 0.4 * (1 -
            // 0.5 * 0.5) = 0.3 m at half its life.
            frame_.particles.push_back({q.position, q.size * (1 + (s.endSize - 1) * t),
                                        packColor(glm::mix(s.startColor, s.endColor, t)),
                                        q.rotation, additive});
        }
        live += static_cast<int>(p.live_);
    }
    building_.particles = live;
}

} // namespace wa
