// GlProgram: a linked GLSL program and its uniform locations (OpenGL through libepoxy).
#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <string>

namespace wa {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the driver's log in `error`.
    bool build(const char* name, const char* vertexSource, const char* fragmentSource,
               std::string& error);
    void use() const;
    int location(const char* uniform) const;
    std::uint32_t id() const { return program_; }
    // Leaves the GL object to the dead context instead of deleting it.
    void abandon() { program_ = 0; }

    static void set(int location, float v);
    static void set(int location, int v);
    static void set(int location, const Vec2& v);
    static void set(int location, const Vec3& v);
    static void set(int location, const Vec4& v);
    static void set(int location, const Mat4& m);

private:
    std::uint32_t program_ = 0;
};

} // namespace wa
