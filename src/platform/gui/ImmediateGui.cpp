/*
 * Turns the calls of one onGui pass into Dear ImGui windows and replays the resulting triangles on
 * a Canvas2D. guiBegin() finds the canvas, uploads the font atlas to it once, feeds in size, time
 * and pointer, and opens the frame; gui() ends the window still open, renders and hands over to
 * submit(). The calls in between draw nothing unless open_ is set, and that needs a canvas. Window
 * and scroll names come from counters that restart each frame, so calls made in the same order
 * meet the same ImGui state again.
 */
#include "platform/gui/ImmediateGui.h"

#include "platform/input/Input.h"
#include "platform/render/RenderService.h"
#include "platform/render/Screen.h"
#include "platform/ui/FontLibrary.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace wa {

namespace {

ImVec4 toIm(const Vec4& c) {
    return ImVec4(c.r, c.g, c.b, c.a);
}

Vec4 unpack(ImU32 c) {
    return Vec4(static_cast<float>((c >> IM_COL32_R_SHIFT) & 0xFF),
                static_cast<float>((c >> IM_COL32_G_SHIFT) & 0xFF),
                static_cast<float>((c >> IM_COL32_B_SHIFT) & 0xFF),
                static_cast<float>((c >> IM_COL32_A_SHIFT) & 0xFF)) /
           255.f;
}

constexpr ImGuiWindowFlags kAreaFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus |
    ImGuiWindowFlags_NoNav;

} // namespace

ImmediateGui::ImmediateGui(Engine& engine, Canvas2D* canvas) : engine_(engine), canvas_(canvas) {
    // Each instance owns a context, while ImGui works on one global current context; the previous
    // one is remembered so that it can be put back below.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no files written
    io.LogFilename = nullptr;
    int index = 0;
    const std::string path = FontLibrary::findFile("DejaVu Sans Mono", "", &index);
    ImFontConfig cfg;
    cfg.FontNo = index;
    // Without the font file, or if it cannot be loaded, ImGui's built-in font is used. The 16
    // pixels here are the base that applySkin() divides by.
    if (path.empty() ||
        !io.Fonts->AddFontFromFileTTF(path.c_str(), 16.f, &cfg, io.Fonts->GetGlyphRangesCyrillic()))
        io.Fonts->AddFontDefault();
    // Builds the atlas now; the pixels are not kept, as guiBegin() asks for them again when it has
    // a canvas to upload to.
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::SetCurrentContext(previous ? previous : context_);
    vertices_.reserve(8192);
}

ImmediateGui::~ImmediateGui() {
    if (ImGui::GetCurrentContext() == context_) ImGui::SetCurrentContext(nullptr);
    ImGui::DestroyContext(context_);
}

void ImmediateGui::ensureCanvas() {
    if (canvas_ || lookedUp_) return;
    // Set before the search, so the search runs once, at the first guiBegin(): a render service
    // added after the constructor is found, one added after that first frame is not.
    lookedUp_ = true;
    if (auto* r = engine_.service<RenderService>(); r && r->drawsImages()) canvas_ = &r->canvas();
}

void ImmediateGui::guiBegin() {
    ensureCanvas();
    if (!canvas_) return;
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    if (fontTextureOf_ != canvas_) {
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        fontTexture_ = canvas_->createTexture(w, h, pixels);
        fontTextureOf_ = canvas_;
        // The texture id travels through ImGui as an opaque pointer-sized value and comes back
        // from GetTexID() in submit().
        io.Fonts->SetTexID(
            reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(fontTexture_.id)));
    }
    if (const Screen* s = engine_.service<Screen>())
        screen_ = Vec2(static_cast<float>(s->width), static_cast<float>(s->height));
    io.DisplaySize = ImVec2(screen_.x, screen_.y);
    // Unscaled, so the GUI keeps running when the time scale is 0, and kept above zero because
    // ImGui expects time to advance between frames.
    io.DeltaTime = std::max(engine_.time().unscaledDeltaTime(), 1e-4f);
    if (const Input* in = engine_.service<Input>()) {
        bool down = false;
        Vec2 p = in->pointerPosition();
        for (int i = 0; i < in->touchCount(); ++i)
            if (in->touch(i).fingerId == 0) {
                p = in->touch(i).position;
                down = in->touch(i).phase != TouchPhase::Ended &&
                       in->touch(i).phase != TouchPhase::Canceled;
            }
        // Input counts y from the bottom and ImGui from the top: y 700 on a screen 720 high
        // becomes 20. The huge negative position is ImGui's sign for no mouse.
        io.MousePos = in->pointerPresent() || down ? ImVec2(p.x, screen_.y - p.y)
                                                   : ImVec2(-FLT_MAX, -FLT_MAX);
        io.MouseDown[0] = down;
    }
    ImGui::NewFrame();
    open_ = true;
    depth_ = 0;
    windows_ = 0;
    scrolls_ = 0;
    depths_.clear();
    inArea_ = inLooseWindow_ = false;
    applySkin();
}

void ImmediateGui::setSkin(const GuiSkin& skin) {
    skin_ = skin;
    // Between frames the skin is only stored, since the next guiBegin() applies it to the right
    // context.
    if (open_) applySkin();
}

void ImmediateGui::applySkin() {
    ImGuiStyle& st = ImGui::GetStyle();
    st.Colors[ImGuiCol_Text] = toIm(skin_.text);
    st.Colors[ImGuiCol_WindowBg] = toIm(skin_.areaBackground);
    st.Colors[ImGuiCol_ChildBg] = toIm(skin_.scrollBackground);
    st.Colors[ImGuiCol_ScrollbarBg] = ImVec4(0, 0, 0, 0.2f);
    st.Colors[ImGuiCol_ScrollbarGrab] = toIm(skin_.scrollbar);
    // Brightens the colour by 15% under the pointer and 30% while dragged (0.55 becomes about 0.63
    // and 0.72); alpha is unchanged.
    st.Colors[ImGuiCol_ScrollbarGrabHovered] = toIm(skin_.scrollbar * Vec4(1.15f, 1.15f, 1.15f, 1));
    st.Colors[ImGuiCol_ScrollbarGrabActive] = toIm(skin_.scrollbar * Vec4(1.3f, 1.3f, 1.3f, 1));
    st.WindowBorderSize = 0;
    st.ScrollbarSize = 16;
    // The glyphs are baked at 16 pixels, so a skin size of 24 gives a scale of 1.5.
    ImGui::GetIO().FontGlobalScale = skin_.fontSize / 16.f;
}

void ImmediateGui::setDepth(int depth) {
    // Read when a window opens, so it must be set before beginArea(); the area already open keeps
    // its depth.
    depth_ = depth;
}

void ImmediateGui::openWindow(const GuiRect& r, bool inputs, bool background) {
    char name[32];
    std::snprintf(name, sizeof name, "##gui%d", windows_++);
    depths_.push_back({name, depth_});
    ImGui::SetNextWindowPos(ImVec2(r.x, r.y));
    ImGui::SetNextWindowSize(ImVec2(r.width, r.height));
    ImGuiWindowFlags flags = kAreaFlags;
    if (!inputs) flags |= ImGuiWindowFlags_NoInputs;
    if (!background) flags |= ImGuiWindowFlags_NoBackground;
    ImGui::Begin(name, nullptr, flags);
}

void ImmediateGui::beginArea(const GuiRect& rect) {
    // Areas do not nest: a second beginArea() before endArea() is ignored. The window of loose
    // labels is ended first, so that one End() matches each Begin().
    if (!open_ || inArea_) return;
    if (inLooseWindow_) {
        ImGui::End();
        inLooseWindow_ = false;
    }
    openWindow(rect, true, skin_.areaBackground.a > 0);
    inArea_ = true;
}

void ImmediateGui::endArea() {
    if (!open_ || !inArea_) return;
    ImGui::End();
    inArea_ = false;
}

Vec2 ImmediateGui::beginScrollView(Vec2 scroll) {
    if (!open_ || !inArea_) return scroll;
    const std::size_t id = static_cast<std::size_t>(scrolls_++);
    // Grows to the largest number of views seen and is kept between frames, as the comparison
    // below needs last frame's value.
    if (shownScroll_.size() <= id) shownScroll_.resize(id + 1, Vec2(0));
    char name[32];
    std::snprintf(name, sizeof name, "##scroll%zu", id);
    ImGui::BeginChild(name, ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
    // Only a position the caller changed moves the view; otherwise the user's scrolling stands.
    // Requests beyond the end (the console asks for 1e10) stop at the end of the content.
    if (scroll != shownScroll_[id]) {
        const Vec2 to(std::clamp(scroll.x, 0.f, ImGui::GetScrollMaxX()),
                      std::clamp(scroll.y, 0.f, ImGui::GetScrollMaxY()));
        ImGui::SetScrollX(to.x);
        ImGui::SetScrollY(to.y);
        // Storing the clamped value matters: with 500 as the maximum, a request for 1e10 returns
        // 500, and a caller passing 500 back next frame no longer counts as having moved the view.
        shownScroll_[id] = to;
        return to;
    }
    shownScroll_[id] = Vec2(ImGui::GetScrollX(), ImGui::GetScrollY());
    return shownScroll_[id];
}

void ImmediateGui::endScrollView() {
    if (!open_ || !inArea_) return;
    ImGui::EndChild();
}

void ImmediateGui::label(std::string_view text) {
    if (!open_) return;
    if (!inArea_ && !inLooseWindow_) { // outside any area: the top left of the screen
        openWindow({0, 0, screen_.x, screen_.y}, false, false);
        inLooseWindow_ = true;
    }
    // Takes both ends of the text, so it needs no terminating zero, and a percent sign is printed
    // as it is.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void ImmediateGui::gui() {
    if (!open_) return;
    // Another instance may have made its own context current since guiBegin().
    ImGui::SetCurrentContext(context_);
    if (inLooseWindow_) ImGui::End();
    if (inArea_) ImGui::End();
    inLooseWindow_ = inArea_ = false;
    ImGui::Render();
    open_ = false;
    submit();
}

void ImmediateGui::submit() {
    ImDrawData* data = ImGui::GetDrawData();
    drawCalls_ = 0;
    if (!data || !canvas_) return;
    // Larger depth draws first (behind); equal depths keep their order.
    auto depthOf = [this](const ImDrawList* l) {
        // Exact names go first, so that window ##gui10 does not take the depth of ##gui1, which is
        // a prefix of it.
        for (auto& d : depths_)
            if (l->_OwnerName && std::strcmp(l->_OwnerName, d.name.c_str()) == 0) return d.depth;
        for (auto& d : depths_) // scroll children are named after their window
            if (l->_OwnerName && std::strncmp(l->_OwnerName, d.name.c_str(), d.name.size()) == 0)
                return d.depth;
        return 0;
    };
    lists_.assign(data->CmdLists, data->CmdLists + data->CmdListsCount);
    std::stable_sort(lists_.begin(), lists_.end(), [&](const ImDrawList* a, const ImDrawList* b) {
        return depthOf(a) > depthOf(b);
    });
    const float h = screen_.y;
    for (const ImDrawList* list : lists_) {
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            vertices_.clear();
            // Expands the indexed triangles into a plain vertex list, three per triangle, and
            // flips y because the canvas counts from the bottom.
            for (unsigned k = 0; k < cmd.ElemCount; ++k) {
                const ImDrawVert& v = list->VtxBuffer[static_cast<int>(
                    cmd.VtxOffset + list->IdxBuffer[static_cast<int>(cmd.IdxOffset + k)])];
                vertices_.push_back({{v.pos.x, h - v.pos.y}, {v.uv.x, v.uv.y}, unpack(v.col)});
            }
            const ImVec4& c = cmd.ClipRect;
            // ClipRect holds left, top, right, bottom. With a height of 720, (10, 20, 110, 70)
            // becomes x 10, y 650, width 100, height 50.
            canvas_->setClip(static_cast<int>(c.x), static_cast<int>(h - c.w),
                             static_cast<int>(c.z - c.x), static_cast<int>(c.w - c.y));
            canvas_->draw(TextureId{static_cast<std::uint32_t>(
                              reinterpret_cast<std::uintptr_t>(cmd.GetTexID()))},
                          vertices_.data(), vertices_.size());
            ++drawCalls_;
        }
    }
    canvas_->setClip(0, 0, 0, 0);
}

} // namespace wa
