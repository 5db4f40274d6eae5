// LayerMatrix: which of the 32 object layers collide with which. Symmetric; every pair
// collides until told otherwise. Ray casts and overlap queries use layer masks instead.
#pragma once

#include <array>
#include <cstdint>

namespace wa {

inline constexpr std::uint32_t kAllLayers = ~0u;
inline constexpr std::uint32_t layerBit(int layer) {
    return 1u << (layer & 31);
}

class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(kAllLayers); }
    void ignore(int a, int b, bool ignored = true) {
        set(a, b, !ignored);
        set(b, a, !ignored);
    }
    bool collides(int a, int b) const { return (rows_[a & 31] >> (b & 31)) & 1u; }

private:
    void set(int row, int col, bool on) {
        if (on)
            rows_[row & 31] |= layerBit(col);
        else
            rows_[row & 31] &= ~layerBit(col);
    }
    std::array<std::uint32_t, 32> rows_;
};

} // namespace wa
