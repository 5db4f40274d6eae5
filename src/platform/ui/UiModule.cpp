/*
 * Draws the UI and delivers touch and pointer events by walking the object tree under each
 * registered UIRoot. Layout, hit tests and drawing share that walk, which applies anchors and
 * carries alpha, panel order and clip from parent to child. Drawing and hit tests rank objects
 * with the same packed key. A draw collects the visible widgets, sorts them, fills one vertex
 * buffer and cuts it into runs that share texture and clip. Events start from a hit test, and a
 * slot per finger carries a press from its start to its release.
 */
#include "platform/ui/UiModule.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiAnchor.h"
#include "platform/ui/UiArt.h"
#include "platform/ui/UiCollider.h"
#include "platform/ui/UiEventHandler.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace wa {

namespace {

constexpr float kDragThreshold = 6; // virtual pixels a press moves before it drags
constexpr int kAtlasSize = 2048;

// A clip is x, y, width, height in screen pixels, and a width of 0 or less means no clipping.
// Edges count as inside: a clip of 10, 10, 50, 50 accepts x from 10 to 60.
bool clipContains(const int clip[4], Vec2 p) {
    return clip[2] <= 0 ||
           (p.x >= static_cast<float>(clip[0]) && p.y >= static_cast<float>(clip[1]) &&
            p.x <= static_cast<float>(clip[0] + clip[2]) &&
            p.y <= static_cast<float>(clip[1] + clip[3]));
}

bool sameClip(const int a[4], const int b[4]) {
    return (a[2] <= 0 && b[2] <= 0) ||
           (a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3]);
}

} // namespace

bool UiModule::DrawItem::operator<(const DrawItem& o) const {
    return sortKey < o.sortKey;
}

// The highest bits decide first. Texture ranks above walk order so that sprites and glyphs of
// equal depth form two runs instead of alternating. The widths add up to 64 bits, so widening one
// field means narrowing another and moving the shifts.
std::uint64_t UiModule::DrawItem::key() const {
    // Packed so sorting compares one number: each field clamped to its bit range.
    auto field = [](int v, int bits, int bias) {
        // The bias keeps negative depths below positive ones: with 12 bits and a bias of 2048,
        // depth -3 packs as 2045 and depth 5 as 2053. Depth 3000 sticks at 4095 instead of
        // spilling into the next field.
        const int hi = (1 << bits) - 1;
        return static_cast<std::uint64_t>(std::clamp(v + bias, 0, hi));
    };
    return field(rootDepth, 8, 0) << 56 | field(panelDepth, 10, 512) << 46 |
           field(panelSeq, 10, 0) << 36 | field(depth, 12, 2048) << 24 |
           field(texture, 1, 0) << 23 | field(seq, 23, 0);
}

UiModule::UiModule(Engine& engine, Canvas2D* canvas)
    : engine_(engine), canvas_(canvas), glyphs_(fonts_), layout_(fonts_, glyphs_) {
    items_.reserve(512);
    vertices_.reserve(16384);
    calls_.reserve(64);
}

UiModule::~UiModule() = default;

// --- Resources -------------------------------------------------------------------------

void UiModule::setCanvas(Canvas2D* canvas) {
    canvas_ = canvas;
    // Stops hud() from replacing this choice with the render service's canvas, even when the
    // choice is null.
    canvasLookedUp_ = true;
    // Forgetting the owner makes ensureTextures() create the textures again on the new canvas at
    // the next draw.
    texturesOf_ = nullptr;
    spriteTex_ = {};
    glyphTex_ = {};
}

SpriteAtlas& UiModule::sprites() {
    if (!sprites_) {
        // Built on first use and kept. If some sprites do not fit, the atlas is still used with
        // the rest.
        sprites_ = std::make_unique<SpriteAtlas>();
        if (!sprites_->build(builtInSprites(), kAtlasSize))
            engine_.log().warning("ui: some built-in sprites did not fit the atlas");
    }
    return *sprites_;
}

void UiModule::ensureTextures() {
    if (!canvas_) return;
    if (texturesOf_ != canvas_) {
        texturesOf_ = canvas_;
        spriteTex_ = {};
        glyphTex_ = canvas_->createTexture(glyphs_.textureSize(), glyphs_.textureSize(),
                                           glyphs_.pixels().data());
        glyphs_.clearDirty();
    }
    if (!spriteTex_ && sprites_)
        spriteTex_ = canvas_->createTexture(sprites_->textureSize(), sprites_->textureSize(),
                                            sprites_->pixels().data());
    // Sends the changed rows only, at four bytes a pixel, with dirtyMax exclusive. In a 1024-pixel
    // texture, a range of 100 to 140 sends 40 rows starting at byte 409600.
    if (glyphs_.dirtyMax() > glyphs_.dirtyMin()) {
        const int size = glyphs_.textureSize(), y0 = glyphs_.dirtyMin();
        canvas_->updateTexture(glyphTex_, 0, y0, size, glyphs_.dirtyMax() - y0,
                               glyphs_.pixels().data() + static_cast<std::size_t>(y0 * size * 4));
        glyphs_.clearDirty();
    }
}

// --- Roots and queries -----------------------------------------------------------------

void UiModule::addRoot(UIRoot& root) {
    if (std::find(roots_.begin(), roots_.end(), &root) == roots_.end()) roots_.push_back(&root);
}

void UiModule::removeRoot(UIRoot& root) {
    std::erase(roots_, &root);
}

// A root's index after this sort becomes its rootDepth, so raycast() and hud() must sort before
// they walk.
void UiModule::sortRoots() {
    // Few roots; insertion sort keeps equal depths in registration order and never allocates.
    for (std::size_t i = 1; i < roots_.size(); ++i)
        for (std::size_t j = i; j > 0; --j) {
            const Camera* a = roots_[j - 1]->camera();
            const Camera* b = roots_[j]->camera();
            if ((a ? a->depth : 0) <= (b ? b->depth : 0)) break;
            std::swap(roots_[j - 1], roots_[j]);
        }
}

template <class Fn> void UiModule::walk(UIRoot& root, Fn&& fn) {
    Camera* cam = root.camera();
    if (!cam || !root.gameObject().activeInHierarchy()) return;
    root.updateScale();
    const float sw = static_cast<float>(cam->screenWidth()),
                sh = static_cast<float>(cam->screenHeight());
    const ViewportRect& r = cam->rect;
    // Takes the camera's -1 to 1 output to screen pixels inside its viewport. With a full-width
    // viewport on an 800-pixel screen, x = -1 becomes 0 and x = 1 becomes 800. Nothing divides by
    // w afterwards, so this counts on an orthographic camera.
    Mat4 toPixels(1);
    toPixels[0][0] = r.width * sw * 0.5f;
    toPixels[1][1] = r.height * sh * 0.5f;
    toPixels[3] = Vec4(r.x * sw + r.width * sw * 0.5f, r.y * sh + r.height * sh * 0.5f, 0, 1);
    WalkState s{1, 1, 0, 0, {0, 0, 0, 0}, toPixels * cam->viewProjection()};
    int seq = 0, panelSeq = 0;
    walkObject(root.gameObject(), s, root, seq, panelSeq, fn);
}

// The state is passed by value, so what a panel or widget changes reaches its descendants but not
// its siblings. The two counters are references and run on through the whole root, which gives
// each visited object its own seq.
template <class Fn>
void UiModule::walkObject(GameObject& o, WalkState s, UIRoot& root, int& seq, int& panelSeq,
                          Fn& fn) {
    if (!o.activeSelf()) return;
    Panel* panel = nullptr;
    Widget* widget = nullptr;
    UiCollider* collider = nullptr;
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        auto* e = dynamic_cast<UiElement*>(&o.component(i));
        if (!e) continue;
        switch (e->uiKind()) {
        case UiElement::Kind::Anchor:
            // Applied before the clip and the callback below read the object's transform, and
            // before its children are visited.
            if (e->enabled()) static_cast<UiAnchor*>(e)->apply(root);
            break;
        case UiElement::Kind::Panel:
            // The first enabled panel counts, while the first widget and collider are taken even
            // when disabled; the callbacks test that where it matters.
            if (!panel && e->enabled()) panel = static_cast<Panel*>(e);
            break;
        case UiElement::Kind::Widget:
            if (!widget) widget = static_cast<Widget*>(e);
            break;
        case UiElement::Kind::Collider:
            if (!collider) collider = static_cast<UiCollider*>(e);
            break;
        }
    }
    if (panel) {
        // An inner panel multiplies the alpha but replaces the depth, so panel depths compare
        // across the whole root. Numbering starts at 1, which leaves 0 to objects outside any
        // panel.
        s.alpha *= panel->alpha;
        s.panelDepth = panel->depth;
        s.panelSeq = ++panelSeq;
        if (panel->clipping) {
            const Mat4 m = s.toScreen * o.localToWorld();
            const Vec2 h = panel->clipSize * 0.5f;
            Vec2 lo(1e30f), hi(-1e30f);
            for (Vec2 k : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                const Vec2 p(m * Vec4(panel->clipCenter + h * k, 0, 1));
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            // Rounds outward to keep partly covered pixels: lo.x 10.4 and hi.x 50.2 give x 10 and
            // width 41.
            int c[4] = {static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
                        static_cast<int>(std::ceil(hi.x - std::floor(lo.x))),
                        static_cast<int>(std::ceil(hi.y - std::floor(lo.y)))};
            if (s.clip[2] > 0) { // inside an outer clip: intersect
                const int x0 = std::max(c[0], s.clip[0]), y0 = std::max(c[1], s.clip[1]);
                const int x1 = std::min(c[0] + c[2], s.clip[0] + s.clip[2]);
                const int y1 = std::min(c[1] + c[3], s.clip[1] + s.clip[3]);
                c[0] = x0;
                c[1] = y0;
                // Clips that do not overlap would give a size of 0 or less, and such a width means
                // no clipping, so one pixel is kept.
                c[2] = std::max(1, x1 - x0);
                c[3] = std::max(1, y1 - y0);
            }
            std::copy(c, c + 4, s.clip);
        }
    }
    // Kept without the widget's own colour alpha, because UiGeometry multiplies the alpha of each
    // colour by it. Descendants get both: a panel at 0.5 and a widget at 0.8 pass on 0.4.
    s.inherited = s.alpha;
    if (widget) {
        widget->finalAlpha_ = s.alpha * widget->color.a;
        s.alpha = widget->finalAlpha_;
    }
    fn(o, widget, collider, s, seq++);
    for (std::size_t i = 0; i < o.childCount(); ++i)
        walkObject(*o.child(i), s, root, seq, panelSeq, fn);
}

// Keeps the hit with the highest key. A null camera admits all roots, and hit is written only when
// something is found.
bool UiModule::raycast(const Camera* camera, Vec2 screen, std::uint32_t layerMask, UiHit& hit) {
    bool found = false;
    std::uint64_t best = 0;
    sortRoots();
    for (std::size_t r = 0; r < roots_.size(); ++r) {
        UIRoot* root = roots_[r];
        Camera* cam = root->camera();
        if (!cam || (camera && cam != camera) || !cam->isActiveAndEnabled()) continue;
        const std::uint32_t mask = layerMask & root->eventMask;
        const Ray ray = cam->screenPointToRay(screen);
        const int rootDepth = static_cast<int>(r); // roots are sorted by camera depth
        walk(*root, [&](GameObject& o, Widget* w, UiCollider* c, const WalkState& s, int seq) {
            if (!c || !c->isActiveAndEnabled() || !((mask >> o.layer()) & 1u)) return;
            if (s.alpha <= 0.001f || !clipContains(s.clip, screen)) return;
            const Mat4& m = o.localToWorld();
            // The object's z axis is the normal of its plane. A ray almost parallel to that plane
            // is dropped, since dividing by a denom near 0 would give a useless point.
            const Vec3 n = glm::normalize(Vec3(m[2]));
            const float denom = glm::dot(ray.direction, n);
            if (std::abs(denom) < 1e-6f) return;
            const Vec3 p = ray.at(glm::dot(Vec3(m[3]) - ray.origin, n) / denom);
            const Vec3 local = Vec3(glm::inverse(m) * Vec4(p, 1));
            if (!c->contains(Vec2(local))) return;
            DrawItem item{};
            item.rootDepth = rootDepth;
            item.panelDepth = s.panelDepth;
            item.panelSeq = s.panelSeq;
            item.depth = w ? w->depth : 0;
            item.seq = seq;
            const std::uint64_t key = item.key();
            if (!found || best < key) {
                best = key;
                hit = {&o, c, p};
                found = true;
            }
        });
    }
    return found;
}

// Prepares hidden widgets too, as long as they are enabled, whereas hud() prepares only those it
// will draw.
void UiModule::layout() {
    for (UIRoot* root : roots_) {
        const float ps = root->pixelScale();
        walk(*root, [&](GameObject&, Widget* w, UiCollider*, const WalkState&, int) {
            if (w && w->enabled()) w->prepare(*this, ps);
        });
    }
}

// --- Events ----------------------------------------------------------------------------

template <class Fn> void UiModule::dispatch(GameObject* target, bool bubble, Fn&& fn) {
    // With bubble set, the event climbs from the target to the top of the hierarchy, nearest
    // ancestor first. The target's own handlers hear it whatever receivesChildEvents() returns.
    for (GameObject* o = target; o; o = bubble ? o->parent() : nullptr) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            Component& c = o->component(i);
            if (!c.isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<UiEventHandler*>(&c);
                h && (o == target || h->receivesChildEvents()))
                fn(*h);
        }
    }
}

void UiModule::setSelected(GameObject* object) {
    GameObject* old = selected_.get();
    if (old == object) return;
    // Stored before the handlers run, so a handler that selects the same object again returns at
    // once instead of recursing.
    selected_ = ObjectRef(object);
    if (old) dispatch(old, false, [](UiEventHandler& h) { h.onSelect(false); });
    if (object) dispatch(object, false, [](UiEventHandler& h) { h.onSelect(true); });
}

bool UiModule::pick(Vec2 screen, UiHit& hit, Camera** camera) {
    // The top-most hit over all roots, each through its own camera.
    bool found = raycast(nullptr, screen, ~0u, hit);
    if (found && camera) {
        *camera = nullptr;
        for (UIRoot* r : roots_)
            if (hit.object->isChildOf(r->gameObject()) || hit.object == &r->gameObject())
                *camera = r->camera();
    }
    return found;
}

// A slot is free while its fingerId is negative. An unknown finger claims the first free one; null
// means all are taken, and the caller then ignores that touch.
UiModule::TouchState* UiModule::touchState(int finger) {
    for (auto& t : touches_)
        if (t.fingerId == finger) return &t;
    for (auto& t : touches_)
        if (t.fingerId < 0) {
            t = TouchState{};
            t.fingerId = finger;
            return &t;
        }
    return nullptr;
}

// Hover comes second because it checks the slots the touch pass has just claimed or freed, so a
// finger lifted this frame no longer holds it back.
void UiModule::uiEvents() {
    processTouches();
    processHover();
}

void UiModule::processTouches() {
    Input* in = engine_.service<Input>();
    // Indexed by slot, so touches_ must not grow beyond 10 entries.
    bool seen[10] = {};
    const int count = in ? in->touchCount() : 0;
    for (int i = 0; i < count; ++i) {
        const Touch& t = in->touch(i);
        TouchState* st = touchState(t.fingerId);
        if (!st) continue;
        seen[st - touches_.data()] = true;
        UiHit hit;
        Camera* hitCam = nullptr;
        GameObject* over = pick(t.position, hit, &hitCam) ? hit.object : nullptr;
        current_.fingerId = t.fingerId;
        current_.worldPosition = hit.point;

        // A press starts from a blank slot, even if this finger's previous touch never reported an
        // end. Object, camera and pixel scale are then kept until release, wherever the finger
        // goes.
        if (t.phase == TouchPhase::Began) {
            *st = TouchState{};
            st->fingerId = t.fingerId;
            st->pressed = ObjectRef(over);
            st->current = ObjectRef(over);
            st->camera = Ref<Camera>(hitCam);
            st->start = st->last = t.position;
            if (over)
                for (UIRoot* r : roots_)
                    if (r->camera() == hitCam) st->pixelScale = r->pixelScale();
            current_.pressed = st->pressed;
            current_.clickCancelled = false;
            setSelected(over);
            if (over) dispatch(over, true, [](UiEventHandler& h) { h.onPress(true); });
            continue;
        }

        GameObject* pressed = st->pressed.get();
        current_.pressed = st->pressed;
        // current_ is shared by all touches, so this touch's flag is loaded here and saved after
        // the drag handlers; a cancel set by one of them lasts until release.
        current_.clickCancelled = st->clickCancelled;
        if (pressed)
            if (Camera* cam = st->camera.get()) { // the touch on the pressed object's plane
                const Ray ray = cam->screenPointToRay(t.position);
                const Mat4& m = pressed->localToWorld();
                const Vec3 n = glm::normalize(Vec3(m[2]));
                const float denom = glm::dot(ray.direction, n);
                if (std::abs(denom) > 1e-6f)
                    current_.worldPosition = ray.at(glm::dot(Vec3(m[3]) - ray.origin, n) / denom);
            }
        const Vec2 delta = t.position - st->last;
        st->last = t.position;
        if (pressed) {
            // Measured from the start of the press: at a pixel scale of 2 the finger must get more
            // than 12 screen pixels away. Dragging then stays on even if it comes back. The first
            // onDrag carries this frame's movement, not the whole distance.
            if (!st->dragging &&
                glm::length(t.position - st->start) / st->pixelScale > kDragThreshold) {
                st->dragging = true;
                dispatch(pressed, true, [](UiEventHandler& h) { h.onDragStart(); });
            }
            if (st->dragging && delta != Vec2(0)) {
                const Vec2 d = delta / st->pixelScale;
                dispatch(pressed, true, [d](UiEventHandler& h) { h.onDrag(d); });
            }
        }
        GameObject* cur = st->current.get();
        if (over != cur) {
            if (cur) dispatch(cur, false, [pressed](UiEventHandler& h) { h.onDragOut(pressed); });
            if (over)
                dispatch(over, false, [pressed](UiEventHandler& h) { h.onDragOver(pressed); });
            st->current = ObjectRef(over);
        }
        st->clickCancelled = current_.clickCancelled;

        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            if (pressed) {
                // Handlers hear onPress(false), then onDragEnd, then onClick. A drag alone does
                // not prevent the click; leaving the object, a cancelled touch or clickCancelled
                // does.
                dispatch(pressed, true, [](UiEventHandler& h) { h.onPress(false); });
                if (st->dragging) dispatch(pressed, true, [](UiEventHandler& h) { h.onDragEnd(); });
                if (t.phase == TouchPhase::Ended && over == pressed && !st->clickCancelled)
                    dispatch(pressed, false, [](UiEventHandler& h) { h.onClick(); });
            }
            // Closes the onDragOver this object was sent when the finger moved onto it.
            if (over && over != pressed)
                dispatch(over, false, [pressed](UiEventHandler& h) { h.onDragOut(pressed); });
            st->fingerId = -1;
            seen[st - touches_.data()] = false;
        }
    }
    // Touches that vanished without an end count as cancelled.
    for (std::size_t k = 0; k < touches_.size(); ++k) {
        TouchState& st = touches_[k];
        if (st.fingerId < 0 || seen[k]) continue;
        if (GameObject* pressed = st.pressed.get()) {
            // Same release order as above, but without a click.
            dispatch(pressed, true, [](UiEventHandler& h) { h.onPress(false); });
            if (st.dragging) dispatch(pressed, true, [](UiEventHandler& h) { h.onDragEnd(); });
        }
        st.fingerId = -1;
    }
}

// Sends events only when the object under the pointer changes. An absent pointer counts as being
// over nothing, which ends the hover.
void UiModule::processHover() {
    Input* in = engine_.service<Input>();
    for (auto& t : touches_)
        if (t.fingerId >= 0) return; // hover stands still while anything is pressed
    GameObject* over = nullptr;
    UiHit hit;
    if (in && in->pointerPresent() && pick(in->pointerPosition(), hit, nullptr)) over = hit.object;
    GameObject* old = hovered_.get();
    if (over == old) return;
    hovered_ = ObjectRef(over);
    if (old) dispatch(old, false, [](UiEventHandler& h) { h.onHover(false); });
    if (over) dispatch(over, false, [](UiEventHandler& h) { h.onHover(true); });
}

// --- Drawing ---------------------------------------------------------------------------

void UiModule::hud() {
    if (!canvas_ && !canvasLookedUp_) { // the render service's canvas, when the run has one
        // Set before the lookup, so a run without a render service does not search again on each
        // draw.
        canvasLookedUp_ = true;
        if (auto* r = engine_.service<RenderService>()) setCanvas(&r->canvas());
    }
    sortRoots();
    items_.clear();
    for (std::size_t r = 0; r < roots_.size(); ++r) {
        UIRoot* root = roots_[r];
        const Camera* cam = root->camera();
        if (!cam || !cam->isActiveAndEnabled()) continue;
        const float ps = root->pixelScale();
        const int rootDepth = static_cast<int>(r); // roots are sorted by camera depth
        walk(*root, [&](GameObject& o, Widget* w, UiCollider*, const WalkState& s, int seq) {
            if (!w || !w->enabled() || !w->visible()) return;
            // Comes first, so that depth, texture slot and transform are read after any change it
            // makes.
            w->prepare(*this, ps);
            const Mat4 m = s.toScreen * o.localToWorld();
            DrawItem item{rootDepth, s.panelDepth, s.panelSeq, w->depth,   w->textureSlot(), seq,
                          w,         s.inherited,  Vec2(m[3]), Vec2(m[0]), Vec2(m[1]),       {},
                          0};
            std::copy(s.clip, s.clip + 4, item.clip);
            item.sortKey = item.key();
            items_.push_back(item);
        });
    }
    std::sort(items_.begin(), items_.end());

    vertices_.clear();
    calls_.clear();
    UiGeometry g(vertices_);
    for (const DrawItem& item : items_) {
        const std::size_t begin = vertices_.size();
        g.setTransform(item.origin, item.ax, item.ay);
        g.setAlpha(item.inherited);
        item.widget->fill(g, *this);
        if (vertices_.size() == begin) continue;
        // Extends the previous call while texture and clip stay the same. Two sprite quads of six
        // vertices followed by a label give two calls, the first covering vertices 0 to 12.
        if (!calls_.empty() && calls_.back().texture == item.texture &&
            sameClip(calls_.back().clip, item.clip)) {
            calls_.back().end = vertices_.size();
            continue;
        }
        Call c{item.texture, {}, begin, vertices_.size()};
        std::copy(item.clip, item.clip + 4, c.clip);
        calls_.push_back(c);
    }
    // Set before the canvas check, so the count is also right when nothing can be drawn.
    vertexCount_ = vertices_.size();
    drawCalls_ = 0;
    ensureTextures(); // after filling: sprites may have been looked up for the first time
    if (!canvas_) return;
    const int noClip[4] = {0, 0, 0, 0};
    const int* clip = noClip;
    for (const Call& c : calls_) {
        if (!sameClip(clip, c.clip)) {
            canvas_->setClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
            clip = c.clip;
        }
        canvas_->draw(c.texture == 0 ? spriteTex_ : glyphTex_, vertices_.data() + c.begin,
                      c.end - c.begin);
        ++drawCalls_;
    }
    // Leaves the canvas unclipped for whatever is drawn next.
    if (clip != noClip) canvas_->setClip(0, 0, 0, 0);
}

} // namespace wa
