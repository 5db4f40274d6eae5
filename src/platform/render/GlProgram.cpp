/*
 * Compiles and links a vertex and a fragment shader into one program that the object owns, and
 * uploads uniforms by type. The set() overloads write to whichever program is current, so use()
 * must come first. A failed build leaves no program behind and puts the stage and the driver's log
 * in the error text.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

namespace wa {

namespace {
GLuint compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
}
} // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const char* name, const char* vs, const char* fs, std::string& error) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, error);
    if (!v) {
        error = std::string(name) + " vertex shader: " + error;
        return false;
    }
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        // The vertex shader has already compiled and would leak on this early return.
        glDeleteShader(v);
        error = std::string(name) + " fragment shader: " + error;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, v);
    glAttachShader(program_, f);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them once the program goes.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string(name) + " link: " + log;
    glDeleteProgram(program_);
    // Cleared so that the destructor does not delete the same name again.
    program_ = 0;
    return false;
}

void GlProgram::use() const {
    glUseProgram(program_);
}
int GlProgram::location(const char* uniform) const {
    // Gives -1 for a name that is not an active uniform, and GL silently ignores uploads to -1.
    return glGetUniformLocation(program_, uniform);
}

void GlProgram::set(int l, float v) {
    glUniform1f(l, v);
}
void GlProgram::set(int l, int v) {
    glUniform1i(l, v);
}
void GlProgram::set(int l, const Vec2& v) {
    glUniform2fv(l, 1, glm::value_ptr(v));
}
void GlProgram::set(int l, const Vec3& v) {
    glUniform3fv(l, 1, glm::value_ptr(v));
}
void GlProgram::set(int l, const Vec4& v) {
    glUniform4fv(l, 1, glm::value_ptr(v));
}
void GlProgram::set(int l, const Mat4& m) {
    // glm stores matrices by column as GL expects, hence no transpose.
    glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace wa
