/*
 * Records drawing commands as values in a vector and replays them for a camera. Recording only
 * appends, so ids, targets and renderers are looked up when the list runs. Execute visits the
 * commands in order with one Run, which holds the temporaries and the current target that one
 * command sets and later ones use. Once the Run is gone, Execute binds the camera's target again
 * for the drawing that follows.
 */
#include "engine/graphics/CommandList.h"

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/graphics/GL.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/View.h"

namespace engine::gfx {

void CommandList::GetTemporaryRT(int id, int width, int height, int depthBits, TextureFilter filter) {
    (void)depthBits;  // drawing here uses no depth buffer
    commands.emplace_back(GetTemporary{id, width, height, filter});
}

void CommandList::ReleaseTemporaryRT(int id) {
    commands.emplace_back(ReleaseTemporary{id});
}

void CommandList::SetRenderTarget(RenderTarget target) {
    commands.emplace_back(SetTarget{std::move(target)});
}

void CommandList::ClearRenderTarget(bool clearDepth, bool clearColor, Color background) {
    (void)clearDepth;
    commands.emplace_back(ClearTarget{clearColor, background});
}

void CommandList::DrawRenderer(Renderer& renderer, std::shared_ptr<Material> material) {
    // The Ref lets the run find out that the renderer has been destroyed, while the shared pointer
    // keeps the material alive as long as the command is recorded.
    commands.emplace_back(DrawOne{Ref<Renderer>(&renderer), std::move(material)});
}

void CommandList::Blit(RenderTarget source, RenderTarget destination, std::shared_ptr<Material> material) {
    commands.emplace_back(BlitOne{std::move(source), std::move(destination), std::move(material)});
}

// One flag serves every message and Clear leaves it set, so a list reports only the first problem
// it meets, even after it is recorded anew.
void CommandList::Warn(const std::string& message) const {
    if (!warned)
        Log::Warning("command list '{}': {}", listName, message);
    warned = true;
}

/// One run of a list: its temporaries and the target drawn into.
struct CommandList::Run {
    const CommandList& list;
    Graphics& graphics;
    const View& camera;
    std::map<int, std::shared_ptr<RenderTexture>> temporaries;
    std::shared_ptr<RenderTexture> target;  // null: the camera's target
    // While this is true, target is null; every command that changes one changes the other with
    // it.
    bool onCamera = true;

    // Runs at the end of the inner block in Execute, before the camera's target is bound again.
    ~Run() {
        for (auto& [id, texture] : temporaries)
            RenderTexture::ReleaseTemporary(texture);
    }

    glm::ivec2 CameraSize() const {
        const Rect r = camera.pixelRect();
        return {static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    }

    /// Finds a destination: false (with a warning) when it cannot be drawn into.
    bool Resolve(const RenderTarget& t, std::shared_ptr<RenderTexture>& out, bool& camera) {
        // Here camera is the out parameter, which hides the Run's view of the same name. Both
        // results are reset first, so a failed lookup leaves no stale target in them.
        camera = false;
        out.reset();
        switch (t.kind) {
            case RenderTarget::Kind::Camera: camera = true; return true;
            case RenderTarget::Kind::Temporary: {
                auto it = temporaries.find(t.id);
                if (it == temporaries.end()) {
                    list.Warn("temporary " + std::to_string(t.id) + " is not held");
                    return false;
                }
                out = it->second;
                return true;
            }
            case RenderTarget::Kind::Texture:
                // A null texture fails the cast too and ends in the same warning.
                out = std::dynamic_pointer_cast<RenderTexture>(t.texture);
                if (!out) {
                    list.Warn("a texture that is no render texture cannot be drawn into");
                    return false;
                }
                return true;
        }
        return false;
    }

    /// The area of the destination that commands cover, in its pixels.
    Rect AreaOf(const std::shared_ptr<RenderTexture>& texture, bool camera) const {
        if (camera)
            return this->camera.pixelRect();
        return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    }

    /// Binds the current target with its area as viewport and scissor; gives the framebuffer
    /// origin of the target.
    glm::ivec2 Bind() {
        glm::ivec2 origin, size;
        graphics.BindTarget(target.get(), origin, size);
        const Rect area = AreaOf(target, onCamera);
        const int x = origin.x + static_cast<int>(std::lround(area.x));
        const int y = origin.y + static_cast<int>(std::lround(area.y));
        // The edges are rounded, not the width, so that areas sharing an edge neither overlap nor
        // leave a gap: edges 0, 100.5 and 201 round to 0, 101 and 201, giving widths of 101 and
        // 100.
        const int w = static_cast<int>(std::lround(area.xMax())) - static_cast<int>(std::lround(area.x));
        const int h = static_cast<int>(std::lround(area.yMax())) - static_cast<int>(std::lround(area.y));
        glViewport(x, y, w, h);
        // glClear ignores the viewport and heeds the scissor, so this is what keeps a clear inside
        // the camera's rectangle.
        glScissor(x, y, w, h);
        return origin;
    }

    /// The camera as it draws into the current target.
    View ViewForTarget() const {
        // Works on a copy, so the camera's own view is unchanged for the next command. For a
        // texture the viewport becomes the whole of it, wherever the camera's rectangle lies on
        // the screen.
        View v = camera;
        if (!onCamera) {
            v.target = target;
            v.targetSize = {target->width(), target->height()};
            v.viewport = {0, 0, 1, 1};
        }
        return v;
    }

    void operator()(const GetTemporary& c) {
        glm::ivec2 size{c.width, c.height};
        const glm::ivec2 own = CameraSize();
        // Each side is replaced on its own: 0 by 64 asked by a camera of 320 by 180 gives 320 by
        // 64.
        if (size.x <= 0)
            size.x = own.x;
        if (size.y <= 0)
            size.y = own.y;
        if (size.x <= 0 || size.y <= 0)
            return;
        // An id asked for again gives its earlier texture back first; overwriting the map entry
        // alone would keep that texture from the pool.
        if (auto it = temporaries.find(c.id); it != temporaries.end())
            RenderTexture::ReleaseTemporary(it->second);
        temporaries[c.id] = RenderTexture::GetTemporary(size.x, size.y, c.filter);
    }

    void operator()(const ReleaseTemporary& c) {
        auto it = temporaries.find(c.id);
        // Releasing an id that is not held does nothing and gives no warning.
        if (it == temporaries.end())
            return;
        // Drawing falls back to the camera when its current target is released, as the pool may
        // hand that texture to another user.
        if (!onCamera && target == it->second) {
            target.reset();
            onCamera = true;
        }
        RenderTexture::ReleaseTemporary(it->second);
        temporaries.erase(it);
    }

    void operator()(const SetTarget& c) {
        std::shared_ptr<RenderTexture> found;
        bool camera = false;
        // A target that cannot be used leaves the former one in place, and later draws go there.
        if (!Resolve(c.target, found, camera))
            return;
        onCamera = camera;
        target = camera ? nullptr : found;
    }

    void operator()(const ClearTarget& c) {
        if (!c.color)
            return;
        // Binding comes first because SetTarget only notes the target and does not bind it.
        Bind();
        const Color& b = c.background;
        // Targets hold premultiplied colour, so red at half alpha, (1, 0, 0, 0.5), clears to (0.5,
        // 0, 0, 0.5).
        glClearColor(b.r * b.a, b.g * b.a, b.b * b.a, b.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void operator()(const DrawOne& c) {
        Renderer* r = c.renderer.TryGet();
        if (!r)
            return;
        const View v = ViewForTarget();
        r->SubmitWith(graphics.batcher(), v, c.material.get());
        // Drawn at once rather than gathered, so that a later command, such as a blit from this
        // target, finds the result in it.
        graphics.DrawCamera(v);
    }

    void operator()(const BlitOne& c) {
        std::shared_ptr<RenderTexture> to;
        bool toCamera = false;
        if (!Resolve(c.destination, to, toCamera))
            return;
        // Null stands for the screen here, when the camera has no texture of its own.
        RenderTexture* destination = toCamera ? camera.target.get() : to.get();
        const Rect area = toCamera ? camera.pixelRect() : AreaOf(to, false);

        std::shared_ptr<Texture> source;
        std::shared_ptr<RenderTexture> copied;  // of the screen, when the camera draws there
        switch (c.source.kind) {
            case RenderTarget::Kind::Camera:
                if (camera.target) {
                    source = camera.target;
                } else {
                    // The screen cannot be sampled as a texture, so its pixels are copied first.
                    copied = CopyScreen();
                    source = copied;
                }
                break;
            case RenderTarget::Kind::Temporary: {
                auto it = temporaries.find(c.source.id);
                if (it == temporaries.end()) {
                    list.Warn("temporary " + std::to_string(c.source.id) + " is not held");
                    return;
                }
                source = it->second;
                break;
            }
            case RenderTarget::Kind::Texture: source = c.source.texture; break;
        }
        // Reached with a null texture as the source, or when the camera's rectangle rounds to no
        // pixels; the blit is skipped and the current target stays.
        if (!source)
            return;
        // OpenGL leaves sampling a texture while drawing into it undefined. Camera to camera is
        // refused when the camera draws into a texture, but passes on the screen, where the source
        // is a copy.
        if (source.get() == destination) {
            list.Warn("a blit cannot read and draw one texture");
            return;
        }
        graphics.BlitArea(*source, destination, area, c.material.get());
        if (copied)
            RenderTexture::ReleaseTemporary(copied);
        onCamera = toCamera;
        target = toCamera ? nullptr : to;
    }

    /// The camera's rectangle of the screen, copied into a pooled texture.
    std::shared_ptr<RenderTexture> CopyScreen() {
        const glm::ivec2 size = CameraSize();
        if (size.x <= 0 || size.y <= 0)
            return nullptr;
        auto copy = RenderTexture::GetTemporary(size.x, size.y, TextureFilter::Point);
        glm::ivec2 origin, screen;
        graphics.BindTarget(nullptr, origin, screen);
        const Rect r = camera.pixelRect();
        const int x = origin.x + static_cast<int>(std::lround(r.x));
        const int y = origin.y + static_cast<int>(std::lround(r.y));
        // Only the draw side moves to the copy; the read side stays on the screen that was bound
        // above.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy->framebuffer());
        // The scissor also cuts framebuffer blits, and the one left by earlier drawing is placed
        // for another target, so it is off for the copy and on again after it.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(x, y, x + size.x, y + size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glEnable(GL_SCISSOR_TEST);
        return copy;
    }
};

void CommandList::Execute(Graphics& graphics, const View& camera) const {
    if (commands.empty())
        return;
    {
        // The inner block ends the Run, and with it the hold on temporaries, before the rebinding
        // below.
        Run run{*this, graphics, camera, {}, nullptr, true};
        for (const Command& c : commands)
            std::visit(run, c);
    }
    // The camera draws on where it was.
    glm::ivec2 origin, size;
    graphics.BindTarget(camera.target.get(), origin, size);
    const Rect r = camera.pixelRect();
    const int x = origin.x + static_cast<int>(std::lround(r.x));
    const int y = origin.y + static_cast<int>(std::lround(r.y));
    glViewport(x, y, static_cast<int>(std::lround(r.xMax())) - static_cast<int>(std::lround(r.x)),
               static_cast<int>(std::lround(r.yMax())) - static_cast<int>(std::lround(r.y)));
}

}  // namespace engine::gfx
