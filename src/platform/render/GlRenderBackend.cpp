// GlRenderBackend, in order: GPU meshes; set-up; the frame (shadow map, camera passes:
// sky, meshes, particles); present and screenshots.
#include "platform/render/GlRenderBackend.h"

#include "platform/render/GlCanvas2D.h"
#include "platform/render/GlShaders.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Window.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace wa {

namespace {

// Clip depth 0..1 (the engine's matrices) to OpenGL's -1..1.
Mat4 glClip(const Mat4& projection) {
    // Scales z by 2 and subtracts w, so after the divide a depth d becomes 2d - 1: 0 goes to -1,
    // 0.5 to 0 and 1 to 1. glm indexes columns first, so c[3][2] is the z row of the last column.
    Mat4 c(1);
    c[2][2] = 2;
    c[3][2] = -1;
    return c * projection;
}

// A mesh's vertex and index buffers and its vertex array. Deleted with the last mesh
// that uses it, unless its context has gone.
struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    // The flag of the backend that made the mesh. The destructor reads it unchecked, so it must be
    // set right after construction, as upload() does.
    std::shared_ptr<bool> contextAlive;
    ~GlMesh() {
        if (!*contextAlive) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

// Owns the GL objects of one window's context. init() must succeed before the first frame; each
// frame then goes through beginFrame(), draw() and present(), with canvas drawing laid over what
// draw() left in the back buffer.
class GlRenderBackend final : public RenderBackend {
public:
    GlRenderBackend(Window& window, Log& log) : window_(window), log_(log) {}
    ~GlRenderBackend() override;
    bool init(std::string& error);

    const char* name() const override { return "opengl"; }
    bool drawsImages() const override { return true; }
    Canvas2D& canvas() override { return canvas_; }
    TextureId createSurfaceTexture(int width, int height, const std::uint8_t* rgba) override {
        return canvas_.createSurfaceTexture(width, height, rgba);
    }
    void drawableSize(int& width, int& height) const override {
        window_.drawableSize(width, height);
    }
    void beginFrame() override;
    void draw(const FrameDrawList& frame) override;
    bool present(const std::string& screenshotPath, std::string& error) override;

private:
    // Returns the mesh's GPU copy, making it on first use or after a change, or null when the mesh
    // has no indices. The pointer is borrowed from the mesh's own slot, so callers must not keep
    // it past the next upload.
    const GlMesh* upload(const Mesh& mesh);
    // Works on the bound vertex array, so bind the mesh's array first.
    void pointInstances(std::uint32_t firstInstance) const;
    void drawShadowMap(const FrameDrawList& frame);
    void drawCamera(const FrameDrawList& frame, const CameraPass& pass);
    void drawSky(const FrameDrawList& frame, const CameraPass& pass, const Mat4& viewProj);
    void maskDisc(const CameraPass& pass);
    // Draws the pass's batches from `first` up to the first transparent one (or, with
    // transparent, to the end); returns where it stopped.
    std::uint32_t drawMeshes(const FrameDrawList& frame, const CameraPass& pass,
                             const Mat4& viewProj, std::uint32_t first, bool transparent);
    void drawParticles(const FrameDrawList& frame, const CameraPass& pass, const Mat4& viewProj);
    void setMaterial(const Material& m);

    Window& window_;
    Log& log_;
    // Shared with every GlMesh made here. Its value tells them whether GL may still be called, and
    // its address tells this backend's meshes from another's.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    GlCanvas2D canvas_;
    GlProgram mesh_, shadow_, sky_, particle_, disc_;
    GLuint instanceVbo_ = 0, mapPoseVbo_ = 0, particleVbo_ = 0, quadVbo_ = 0, particleVao_ = 0,
           skyVao_ = 0;
    GLuint shadowFbo_ = 0, shadowMap_ = 0;
    Mat4 shadowMapViewProj_{1}; // the light's view of the map as it was drawn
    // False until a frame with shadows has been drawn, and again after one without, so draw()
    // knows whether the map holds the previous frame.
    bool shadowMapMade_ = false;
    std::size_t instanceCapacity_ = 0, mapPoseCapacity_ = 0, particleCapacity_ = 0; // bytes
    // Compared by address only, so drawMeshes() clears it at the start of each call; a material
    // edited between frames would otherwise keep its old uniforms.
    const Material* lastMaterial_ = nullptr;
    std::vector<std::uint8_t> pixels_; // screenshots only

    // init() fills these structs by position, so the order of the fields must match the order of
    // the names there.
    struct MeshUniforms {
        int viewProj, lightViewProj, shadowBias, color, emission, specular, shininess, unlit,
            textureScale, eye, sunDir, sunColor, shadowStrength, ambientSky, ambientGround,
            fogColor, fogDensity;
    } mu_{};
    int shadowViewProj_ = -1;
    struct SkyUniforms {
        int invViewProj, top, horizon, bottom, sun, sunDir, sunColor;
    } su_{};
    struct ParticleUniforms {
        int viewProj, right, up, eye, fogDensity, fogColor;
    } pu_{};
    struct DiscUniforms {
        int centre, radius, color;
    } du_{};
};

// ---- GPU meshes

const GlMesh* GlRenderBackend::upload(const Mesh& mesh) {
    Mesh::GpuSlot& slot = mesh.gpu();
    auto* gl = static_cast<GlMesh*>(slot.handle.get());
    // Reuse needs the same mesh version and the same flag object: a handle left by an earlier
    // backend belongs to another context, even if its version matches.
    if (gl && slot.version == mesh.version() && gl->contextAlive == alive_) return gl;
    if (mesh.indices().empty()) return nullptr;
    auto made = std::make_shared<GlMesh>();
    made->contextAlive = alive_;
    made->indexCount = static_cast<GLsizei>(mesh.indices().size());
    glGenVertexArrays(1, &made->vao);
    glGenBuffers(1, &made->vbo);
    glGenBuffers(1, &made->ebo);
    // The vertex array records the element buffer bound while it is bound, and each attribute
    // pointer records the current array buffer. Binding the array later would lose both.
    glBindVertexArray(made->vao);
    glBindBuffer(GL_ARRAY_BUFFER, made->vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    const auto at = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalized bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, uv)));
    // A mat4 attribute takes four locations, one per column, so two matrices fill 4 to 11. Divisor
    // 1 advances them once per instance. Their pointers are left to pointInstances(), since they
    // change with each batch.
    for (GLuint c = 0; c < 8; ++c) { // the model matrix, then the pose the shadow map saw
        glEnableVertexAttribArray(4 + c);
        glVertexAttribDivisor(4 + c, 1);
    }
    glBindVertexArray(0);
    // Replacing the handle lets go of the previous GlMesh, which deletes its buffers if nothing
    // else holds it.
    slot.handle = made;
    slot.version = mesh.version();
    return made.get();
}

// The instance matrices of a batch start at firstInstance in the shared buffers.
void GlRenderBackend::pointInstances(std::uint32_t firstInstance) const {
    // Offsetting the pointers stands in for a base instance argument, which core OpenGL only has
    // from 4.2. With 64-byte matrices, firstInstance 3 gives base 192, and column 2 of the map
    // pose goes to attribute 4 + 4 + 2 = 10 at offset 192 + 32 = 224.
    const std::size_t base = static_cast<std::size_t>(firstInstance) * sizeof(Mat4);
    const GLuint buffers[2] = {instanceVbo_, mapPoseVbo_};
    for (GLuint m = 0; m < 2; ++m) {
        // glVertexAttribPointer takes its buffer from this binding, so it must come before the
        // four pointers of each matrix.
        glBindBuffer(GL_ARRAY_BUFFER, buffers[m]);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(4 + m * 4 + c, 4, GL_FLOAT, GL_FALSE,
                                  static_cast<GLsizei>(sizeof(Mat4)),
                                  reinterpret_cast<void*>(base + c * sizeof(Vec4)));
    }
}

// ---- Set-up

GlRenderBackend::~GlRenderBackend() {
    // Meshes that outlive this backend keep GPU handles that must not touch GL any more.
    *alive_ = false;
    // With the window closed the context is gone, and so are its objects. The programs and the
    // canvas must forget their names here, because the members' own destructors run after this
    // body.
    if (!window_.isOpen()) {
        canvas_.abandon();
        for (GlProgram* p : {&mesh_, &shadow_, &sky_, &particle_, &disc_})
            p->abandon();
        return;
    }
    // Names still 0 because init() stopped early are ignored by the glDelete calls.
    const GLuint buffers[] = {instanceVbo_, mapPoseVbo_, particleVbo_, quadVbo_};
    glDeleteBuffers(4, buffers);
    const GLuint arrays[] = {particleVao_, skyVao_};
    glDeleteVertexArrays(2, arrays);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
}

bool GlRenderBackend::init(std::string& error) {
    if (!window_.isOpen()) {
        error = "the window is not open";
        return false;
    }
    // epoxy packs the version as major * 10 + minor, so 3.3 is 33, and a context reporting 21 is
    // shown as 2.1.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, this context has " +
                std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    // Stops at the first failure, so `error` holds the message of the step that failed. The disc
    // reuses the sky's vertex shader, as both cover the viewport with one triangle.
    if (!canvas_.init(error) ||
        !mesh_.build("mesh", glsl::kMeshVertex, glsl::kMeshFragment, error) ||
        !shadow_.build("shadow", glsl::kShadowVertex, glsl::kShadowFragment, error) ||
        !sky_.build("sky", glsl::kSkyVertex, glsl::kSkyFragment, error) ||
        !particle_.build("particle", glsl::kParticleVertex, glsl::kParticleFragment, error) ||
        !disc_.build("disc", glsl::kSkyVertex, glsl::kDiscFragment, error))
        return false;

    const auto m = [&](const char* n) { return mesh_.location(n); };
    mu_ = {m("uViewProj"),       m("uLightViewProj"), m("uShadowBias"),    m("uColor"),
           m("uEmission"),       m("uSpecular"),      m("uShininess"),     m("uUnlit"),
           m("uTextureScale"),   m("uEye"),           m("uSunDir"),        m("uSunColor"),
           m("uShadowStrength"), m("uAmbientSky"),    m("uAmbientGround"), m("uFogColor"),
           m("uFogDensity")};
    // glUniform writes to the program in use, so use() comes first. The sampler units stay with
    // the program and need setting only once: 0 for the material's texture, 1 for the shadow map.
    mesh_.use();
    GlProgram::set(m("uTexture"), 0);
    GlProgram::set(m("uShadowMap"), 1);
    shadowViewProj_ = shadow_.location("uLightViewProj");
    const auto s = [&](const char* n) { return sky_.location(n); };
    su_ = {s("uInvViewProj"), s("uTop"),    s("uHorizon"), s("uBottom"),
           s("uSun"),         s("uSunDir"), s("uSunColor")};
    const auto p = [&](const char* n) { return particle_.location(n); };
    pu_ = {p("uViewProj"), p("uRight"), p("uUp"), p("uEye"), p("uFogDensity"), p("uFogColor")};
    du_ = {disc_.location("uCentre"), disc_.location("uRadius"), disc_.location("uColor")};

    glGenBuffers(1, &instanceVbo_);
    glGenBuffers(1, &mapPoseVbo_);
    // Has no attributes, since the shader builds its triangle from gl_VertexID, but a core context
    // refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &skyVao_);

    // Particles: two triangles of corners, then the instances.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &quadVbo_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Attributes 1 to 4 advance once per particle. drawParticles() points them at the right part
    // of particleVbo_ for each range.
    for (GLuint a = 1; a <= 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);

    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A lookup outside the map reads the border depth 1, the farthest there is, so the comparison
    // finds it lit instead of smearing the edge texels outwards.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float border[] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    // The shader reads the map through a sampler2DShadow, which needs the compare mode: the result
    // is how much of the footprint passes reference <= stored depth, not the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    // The framebuffer has depth only; without these two calls it would still name a colour
    // attachment that does not exist, which can make it incomplete. Both settings belong to this
    // framebuffer, not to the window's.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        error = "the shadow map framebuffer is incomplete";
        return false;
    }
    log_.info("render: OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// ---- The frame

void GlRenderBackend::beginFrame() {
    int w = 0, h = 0;
    window_.drawableSize(w, h);
    canvas_.beginFrame(w, h);
}

// Writes `bytes` into `buffer`. New storage only when it grows (in doubling steps), so a
// steady frame makes the driver allocate nothing.
static void stream(GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // At least 64 KiB, at least double, and never less than asked: from 65536, a need of 70000
        // gives 131072, while 200000 gives exactly 200000.
        capacity = std::max<std::size_t>({capacity * 2, bytes, 64 * 1024});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlRenderBackend::draw(const FrameDrawList& frame) {
    canvas_.setSurfaceSize(frame.width, frame.height); // a resize may have come in since
    // Batches and particle ranges are offsets into these shared buffers, so all three must be
    // filled before any pass draws.
    stream(instanceVbo_, instanceCapacity_, frame.instances.data(),
           frame.instances.size() * sizeof(Mat4));
    stream(mapPoseVbo_, mapPoseCapacity_, frame.mapPoses.data(),
           frame.mapPoses.size() * sizeof(Mat4));
    stream(particleVbo_, particleCapacity_, frame.particles.data(),
           frame.particles.size() * sizeof(ParticleInstance));
    // Brings every mesh of the frame up to date before the passes, whose own upload() calls then
    // just find the cached copy.
    for (std::uint32_t b = 0; b < frame.batches.size(); ++b)
        if (frame.batches[b].mesh) upload(*frame.batches[b].mesh);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys both the scissor and the depth mask, so either left over from earlier drawing
    // would leave part of the window uncleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, frame.width, frame.height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); // areas no camera covers stay black

    // The cameras sample the map drawn at the end of the previous frame. A software driver
    // must finish a map before a pass may read it, so a map drawn first would hold up the
    // whole frame; drawn last, it is finished while the frame is shown.
    if (frame.sun.shadows && !shadowMapMade_) drawShadowMap(frame);
    glFrontFace(GL_CW); // our winding: cross(b - a, c - a) points out of the front
    for (const CameraPass& pass : frame.cameras)
        drawCamera(frame, pass);
    glDisable(GL_SCISSOR_TEST);
    if (frame.sun.shadows) {
        drawShadowMap(frame);
        glViewport(0, 0, frame.width, frame.height); // the HUD draws next
    }
    // A frame without shadows makes the map stale, so the next one with shadows draws it up front
    // again.
    shadowMapMade_ = frame.sun.shadows;
    glBindVertexArray(0);
}

void GlRenderBackend::drawShadowMap(const FrameDrawList& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE); // planes and open shapes cast from both sides
    // Pushes the stored depths slightly away from the light, more on steep slopes, so that
    // surfaces do not shadow themselves through rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.f);
    shadow_.use();
    // Kept in a member because the cameras that sample this map usually run in the next frame and
    // must project with the matrix it was drawn with.
    shadowMapViewProj_ = glClip(frame.sun.lightViewProjection);
    GlProgram::set(shadowViewProj_, shadowMapViewProj_);
    for (std::uint32_t i = 0; i < frame.shadowBatchCount; ++i) {
        // Shadow batches are a run within the same array the cameras use, so their instance
        // offsets work alike.
        const MeshBatch& b = frame.batches[frame.firstShadowBatch + i];
        const GlMesh* gl = b.mesh ? upload(*b.mesh) : nullptr;
        if (!gl) continue;
        glBindVertexArray(gl->vao);
        pointInstances(b.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.instanceCount));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws one camera into its rectangle of the window: background, opaque meshes, sky, transparent
// meshes, then particles. The order matters, since blended things write no depth and the sky would
// paint over them.
void GlRenderBackend::drawCamera(const FrameDrawList& frame, const CameraPass& pass) {
    const PixelRect& r = pass.viewport;
    glViewport(r.x, r.y, r.width, r.height);
    // The viewport does not limit glClear; the scissor does, and keeps one camera from wiping its
    // neighbours.
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);
    glDepthMask(GL_TRUE);
    if (pass.round) {
        maskDisc(pass);
    } else if (pass.clear) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Without a clear the colours underneath stay, but their depth goes, so this pass draws
        // over them whatever the distance.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const Mat4 viewProj = glClip(pass.projection) * pass.view;
    // The sky goes behind the opaque meshes, where the depth test spares it the covered
    // pixels, and before what blends over it.
    const std::uint32_t opaque = drawMeshes(frame, pass, viewProj, 0, false);
    if (pass.clear && pass.sky) drawSky(frame, pass, viewProj);
    drawMeshes(frame, pass, viewProj, opaque, true);
    if (pass.rangeCount > 0) drawParticles(frame, pass, viewProj);
    // Only maskDisc() turns the test on; left on, it would clip the next camera to this one's
    // disc.
    glDisable(GL_STENCIL_TEST);
}

// A clear would fill the whole square: paint the disc's background instead, mark it in the
// stencil, and let the rest of the pass draw only where the mark is.
void GlRenderBackend::maskDisc(const CameraPass& pass) {
    const PixelRect& r = pass.viewport;
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // Fragments that survive write 1. The shader discards those outside the circle, so the stencil
    // keeps its cleared 0 there.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Turning the depth test off also stops depth writes, so the disc leaves the cleared depth for
    // the meshes.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // A pass that keeps the picture underneath still needs the stencil mark, so the disc is drawn
    // with colour writes off.
    if (!pass.clear) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    disc_.use();
    // The shader compares with gl_FragCoord, which counts from the window's corner, so the centre
    // includes the viewport's origin. A 200 by 160 viewport at (100, 40) gives centre (200, 120)
    // and radius 80.
    GlProgram::set(du_.centre, Vec2(static_cast<float>(r.x) + static_cast<float>(r.width) * 0.5f,
                                    static_cast<float>(r.y) + static_cast<float>(r.height) * 0.5f));
    GlProgram::set(du_.radius, static_cast<float>(std::min(r.width, r.height)) * 0.5f);
    GlProgram::set(du_.color, pass.background);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // From here on the mark is only tested, not changed, until drawCamera() turns the test off.
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlRenderBackend::drawSky(const FrameDrawList& frame, const CameraPass&, const Mat4& viewProj) {
    const RenderSettings& s = *frame.settings;
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, equal to the cleared depth; GL_LESS would reject the whole
    // sky.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.use();
    GlProgram::set(su_.invViewProj, glm::inverse(viewProj));
    GlProgram::set(su_.top, s.skyTop);
    GlProgram::set(su_.horizon, s.skyHorizon);
    GlProgram::set(su_.bottom, s.skyBottom);
    GlProgram::set(su_.sun, frame.sun.enabled && s.sunDisc ? 1 : 0);
    GlProgram::set(su_.sunDir, frame.sun.towardSun);
    // The sky shader writes its colours out unconverted, unlike the mesh shader, so the linear sun
    // colour is converted here.
    GlProgram::set(su_.sunColor, linearToSrgb(frame.sun.color));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Expects the mesh program in use, and skips the uniforms when consecutive batches share a
// material.
void GlRenderBackend::setMaterial(const Material& m) {
    if (&m == lastMaterial_) return;
    lastMaterial_ = &m;
    GlProgram::set(mu_.color, m.color);
    GlProgram::set(mu_.emission, m.emission);
    GlProgram::set(mu_.specular, m.specular);
    // The highlight is x / (s - s * x + x). With s at least 1 and x from 0 to 1 the divisor never
    // falls below 1; with s = 0 and x = 0 it would be 0 / 0.
    GlProgram::set(mu_.shininess, std::max(m.shininess, 1.f));
    GlProgram::set(mu_.unlit, m.unlit ? 1.f : 0.f);
    GlProgram::set(mu_.textureScale, m.textureScale);
    // drawMeshes() leaves unit 1 active for the shadow map, so unit 0 must be chosen again before
    // binding.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, canvas_.glTexture(m.texture));
}

std::uint32_t GlRenderBackend::drawMeshes(const FrameDrawList& frame, const CameraPass& pass,
                                          const Mat4& viewProj, std::uint32_t first,
                                          bool transparent) {
    if (first >= pass.batchCount) return first;
    const RenderSettings& s = *frame.settings;
    const SunPass& sun = frame.sun;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Transparent meshes are still hidden by opaque ones, but do not hide what is drawn after
    // them.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (transparent) {
        glEnable(GL_BLEND);
        // Alpha has its own source factor, GL_ONE, so coverage adds up instead of being multiplied
        // by itself.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    mesh_.use();
    lastMaterial_ = nullptr;
    const float ambient = s.ambientIntensity;
    GlProgram::set(mu_.viewProj, viewProj);
    GlProgram::set(mu_.lightViewProj, shadowMapViewProj_); // the map's, not this frame's
    GlProgram::set(mu_.shadowBias, sun.shadowBias);
    GlProgram::set(mu_.eye, pass.eye);
    GlProgram::set(mu_.sunDir, sun.towardSun);
    GlProgram::set(mu_.sunColor, sun.enabled ? sun.color : Vec3(0));
    GlProgram::set(mu_.shadowStrength, sun.shadows ? sun.shadowStrength : 0.f);
    GlProgram::set(mu_.ambientSky, srgbToLinear(s.ambientSky) * ambient);
    GlProgram::set(mu_.ambientGround, srgbToLinear(s.ambientGround) * ambient);
    GlProgram::set(mu_.fogColor, srgbToLinear(s.fogColor));
    GlProgram::set(mu_.fogDensity, s.fog ? s.fogDensity : 0.f);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);

    std::uint32_t i = first;
    for (; i < pass.batchCount; ++i) {
        const MeshBatch& b = frame.batches[pass.firstBatch + i];
        if (!b.material) continue;
        // Relies on the pass listing its opaque batches first. With 3 opaque then 2 transparent
        // ones, the first call returns 3 and the second draws 3 and 4. An opaque batch after a
        // transparent one is drawn in the second call, blended and without depth writes.
        if (b.material->transparent && !transparent) break;
        const GlMesh* gl = b.mesh ? upload(*b.mesh) : nullptr;
        if (!gl) continue;
        setMaterial(*b.material);
        glBindVertexArray(gl->vao);
        pointInstances(b.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.instanceCount));
    }
    // The next depth clear would do nothing with the mask still off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return i;
}

void GlRenderBackend::drawParticles(const FrameDrawList& frame, const CameraPass& pass,
                                    const Mat4& viewProj) {
    const RenderSettings& s = *frame.settings;
    glEnable(GL_DEPTH_TEST);
    // Particles are tested against the scene but write no depth, so the quads' soft edges cannot
    // cut holes in particles drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // premultiplied: glow adds, smoke covers
    particle_.use();
    GlProgram::set(pu_.viewProj, viewProj);
    GlProgram::set(pu_.right, pass.right);
    GlProgram::set(pu_.up, pass.up);
    GlProgram::set(pu_.eye, pass.eye);
    GlProgram::set(pu_.fogDensity, s.fog ? s.fogDensity : 0.f);
    GlProgram::set(pu_.fogColor, s.fogColor);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
    for (std::uint32_t i = 0; i < pass.rangeCount; ++i) {
        const ParticleRange& range = frame.particleRanges[pass.firstRange + i];
        // Each range starts at its own byte offset, so the four pointers are set again for each
        // draw; the corners in attribute 0 stay as init() left them.
        const std::size_t base = static_cast<std::size_t>(range.first) * sizeof(ParticleInstance);
        const auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
        // Reads four floats starting at position: the shader takes xyz as the centre and w as the
        // size.
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(ParticleInstance, position)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              at(offsetof(ParticleInstance, color)));
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(ParticleInstance, rotation)));
        glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(ParticleInstance, additive)));
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(range.count));
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// ---- Present

bool GlRenderBackend::present(const std::string& screenshotPath, std::string& error) {
    bool ok = true;
    if (!screenshotPath.empty()) {
        int w = 0, h = 0;
        window_.drawableSize(w, h);
        pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        // The read must come before the swap, after which the back buffer's contents are
        // undefined.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        // Blending leaves varying alpha in the back buffer, which would show as see-through
        // patches in the PNG. Alpha is every fourth byte: 3, 7, 11 and so on.
        for (std::size_t i = 3; i < pixels_.size(); i += 4)
            pixels_[i] = 255; // an opaque image
        ok = writePng(screenshotPath, w, h, pixels_.data(), true, error);
        // Gives the memory back, as clear() alone keeps it: a 1920 by 1080 shot takes 8294400
        // bytes.
        pixels_.clear();
        pixels_.shrink_to_fit();
    }
    // The frame is shown even when the screenshot failed; the result reports only the screenshot.
    window_.swap();
    return ok;
}

} // namespace

std::unique_ptr<RenderBackend> makeGlRenderBackend(Window& window, Log& log) {
    auto backend = std::make_unique<GlRenderBackend>(window, log);
    std::string error;
    // On failure the half-made backend is destroyed on return, and its destructor copes with
    // whatever init() had not yet created.
    if (!backend->init(error)) {
        log.error("render: {}", error);
        return nullptr;
    }
    return backend;
}

} // namespace wa
