/*
 * Stands in for a drawing canvas by keeping only texture sizes and a count of draws. A texture's
 * id is its place in the size list plus one, and entries are not removed, so an id keeps its
 * meaning for the canvas's lifetime.
 */
#include "platform/render/NullCanvas2D.h"

namespace wa {

TextureId NullCanvas2D::createTexture(int width, int height, const std::uint8_t*) {
    if (width <= 0 || height <= 0) return {};
    sizes_.push_back({width, height});
    return TextureId{static_cast<std::uint32_t>(sizes_.size())};
}

void NullCanvas2D::updateTexture(TextureId, int, int, int, int, const std::uint8_t*) {}

void NullCanvas2D::draw(TextureId, const Vertex2D*, std::size_t count) {
    // Fewer than 3 vertices make no triangle and are not counted.
    if (count < 3) return;
    ++drawCalls_;
}

void NullCanvas2D::setClip(int, int, int, int) {}

const NullCanvas2D::Size* NullCanvas2D::find(TextureId t) const {
    // Ids start at 1, so 0 is unknown.
    if (t.id == 0 || t.id > sizes_.size()) return nullptr;
    return &sizes_[t.id - 1];
}

int NullCanvas2D::textureWidth(TextureId t) const {
    const Size* s = find(t);
    return s ? s->width : 0;
}

int NullCanvas2D::textureHeight(TextureId t) const {
    const Size* s = find(t);
    return s ? s->height : 0;
}

} // namespace wa
