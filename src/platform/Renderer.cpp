#include "platform/Renderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vellmoor {
namespace {

/// A distorted quad is drawn as a grid of this many cells a side; as two triangles it would crease along a diagonal.
constexpr int gridCells = 24;
constexpr int verticesPerCell = 6;

void appendGrid(std::vector<float>& vertices, int cells) {
    constexpr std::array<std::array<int, 2>, verticesPerCell> cell{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column)
            for (const auto [x, y] : cell) {
                vertices.push_back(static_cast<float>(column + x) / static_cast<float>(cells));
                vertices.push_back(static_cast<float>(row + y) / static_cast<float>(cells));
            }
}

bool isParallelogram(const Corners& c) {
    return (c.topLeft + c.bottomRight - c.topRight - c.bottomLeft).length() < 0.01;
}

bool isUpright(const Corners& c) {
    return isParallelogram(c) && c.topLeft.y == c.topRight.y && c.topLeft.x == c.bottomLeft.x &&
           c.topLeft.x < c.topRight.x && c.topLeft.y < c.bottomLeft.y;
}

/// The quad moved onto whole pixels and given this size in them, so that small type is not blurred.
Corners snapped(const Corners& corners, Vec2 pixels, double scale) {
    const Vec2 min = Vec2(std::round(corners.topLeft.x * scale), std::round(corners.topLeft.y * scale)) / scale;
    const Vec2 max = min + pixels / scale;
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

void setBlend(Blend blend, bool opaque) {
    if (opaque && blend == Blend::normal) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    const GLenum behind = blend == Blend::add      ? GL_ONE
                          : blend == Blend::screen ? GL_ONE_MINUS_SRC_COLOR
                                                   : GL_ONE_MINUS_SRC_ALPHA;
    // Light adds no cover: in a snapshot, the black around a glow must stay transparent.
    if (blend == Blend::normal) glBlendFunc(GL_ONE, behind);
    else glBlendFuncSeparate(GL_ONE, behind, GL_ZERO, GL_ONE);
}

void bindTarget(const Renderer::Target& target) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    const Bounds& view = target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(whole(view.min.x), whole(view.min.y), whole(view.size().x), whole(view.size().y));
}

/// A texture keeps its top row first, which to OpenGL is the bottom.
Transform intoTexture(Vec2 size) { return {{2 / size.x, 0}, {0, 2 / size.y}, {-1, -1}}; }
Transform ontoScreen(Vec2 size) { return {{2 / size.x, 0}, {0, -2 / size.y}, {-1, 1}}; }

GlTexture& ours(const std::shared_ptr<Texture>& texture) { return static_cast<GlTexture&>(*texture); }

/// Whether these corners lie upright over every pixel of a target.
bool liesOverAll(const Corners& c, const Transform& toClip) {
    const bool upright = isParallelogram(c) && c.topLeft.y == c.topRight.y && c.topLeft.x == c.bottomLeft.x;
    const Bounds clip = toClip(c).bounds();
    return upright && clip.contains({-1, -1}) && clip.contains({1, 1});
}

/// Whether a layer looks as another did: the same, and not moving by itself; or a plain fill of the same colour over
/// the whole target both times, as a veil that springs open with the view that it lies under.
bool looksAlike(const Quad& quad, const Quad& before, const Transform& toClip) {
    if (quad == before) return !quad.isAlive();
    const auto plainOverAll = [&](const Quad& q) {
        return !q.texture && !q.content && q.cornerRadius <= 0 && q.outlineWidth <= 0 && q.masks.empty() &&
               q.filter.kind == Filter::Kind::none && liesOverAll(q.corners, toClip);
    };
    return plainOverAll(quad) && plainOverAll(before) && quad.tint == before.tint && quad.alpha == before.alpha &&
           quad.blend == before.blend;
}

/// How many of the first layers of two frames look the same.
std::size_t sameLayers(std::span<const Quad> frame, std::span<const Quad> other, const Transform& toClip) {
    const auto [differs, _] = std::ranges::mismatch(
        frame, other, [&](const Quad& quad, const Quad& before) { return looksAlike(quad, before, toClip); });
    return static_cast<std::size_t>(differs - frame.begin());
}

/// How many of the last layers of two frames are the same and look it, leaving out the first `bottom` of `frame`. Only
/// those above the last that screens what is beneath count: drawn apart onto a transparent ground and laid over it,
/// a screen would not darken what lies beneath it as drawn there.
std::size_t sameLayersAbove(std::span<const Quad> frame, std::span<const Quad> other, std::size_t bottom,
                            const Transform& toClip) {
    const std::span<const Quad> above = frame.subspan(bottom);
    const auto [differs, _] = std::mismatch(above.rbegin(), above.rend(), other.rbegin(), other.rend(),
                                            [&](const Quad& quad, const Quad& before) {
                                                return looksAlike(quad, before, toClip) && quad.blend != Blend::screen;
                                            });
    return static_cast<std::size_t>(differs - above.rbegin());
}

/// What of these bounds in clip space lies on the target.
Bounds visiblePart(const Bounds& clip) {
    const auto within = [](Vec2 point) { return Vec2(std::clamp(point.x, -1.0, 1.0), std::clamp(point.y, -1.0, 1.0)); };
    return {within(clip.min), within(clip.max)};
}

/// Whether a plain fill covers the whole stage, so that it has no edge to blur.
bool fillsTheStage(const Quad& quad, Vec2 size) {
    const Bounds covered = quad.corners.bounds();
    return isParallelogram(quad.corners) && covered.contains({}) && covered.contains(size);
}

/// The grid of the scene's own pictures: that of its lowest picture, if that is upright and fills the stage, with
/// nothing but plain fills beneath. The result has that picture's corners and size in pixels.
std::optional<Quad> artGrid(const DrawList& frame, Vec2 size) {
    const auto bottom = std::ranges::find_if(frame, [](const Quad& quad) { return quad.texture || quad.content; });
    if (bottom == frame.end() || !bottom->texture || ours(bottom->texture).isSharpAtAnyScale() ||
        !isUpright(bottom->corners) || bottom->region != Bounds{{0, 0}, {1, 1}} || !fillsTheStage(*bottom, size))
        return std::nullopt;
    const bool plainBeneath = std::all_of(frame.begin(), bottom, [&](const Quad& quad) {
        return quad.cornerRadius <= 0 && quad.outlineWidth <= 0 && fillsTheStage(quad, size);
    });
    if (!plainBeneath) return std::nullopt;
    return Quad{.corners = bottom->corners, .size = bottom->corners.bounds().size(), .texture = bottom->texture};
}

/// Whether it looks the same drawn on a grid of this many pixels to a unit and scaled up afterwards as drawn at the
/// larger size: a picture that has no more pixels than it covers there, or a fill with no edge in sight.
bool keepsSharpWhenScaled(const Quad& quad, double density, Vec2 size) {
    if (quad.content || quad.cornerRadius > 0 || quad.outlineWidth > 0) return false;
    if (!quad.texture) return fillsTheStage(quad, size);
    if (ours(quad.texture).isSharpAtAnyScale()) return false;
    const Vec2 source = quad.texture->size() * quad.region.size();
    const double across = (quad.corners.topRight - quad.corners.topLeft).length();
    const double down = (quad.corners.bottomLeft - quad.corners.topLeft).length();
    constexpr double slack = 1.01;
    return source.x <= across * density * slack && source.y <= down * density * slack;
}

/// Whether a quad lies over every pixel of the pass's target, upright and normally blended, so that it can be laid
/// over a picture of what lies beneath it in one pass. Lettering is snapped to whole pixels, and might leave a row.
bool coversTheTarget(const Quad& quad, const Transform& toClip) {
    return liesOverAll(quad.corners, toClip) && quad.blend == Blend::normal &&
           (!quad.texture || !ours(quad.texture).exactSize());
}

/// Clears the bars beside or above and below the viewport, which nothing is drawn on.
void clearAround(const Renderer::Target& target) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    const Bounds& view = target.viewport;
    const Vec2 all = target.whole.value_or(view.max);
    const std::array<Bounds, 4> bars{{{{}, {view.min.x, all.y}},
                                      {{view.max.x, 0}, all},
                                      {{view.min.x, 0}, {view.max.x, view.min.y}},
                                      {{view.min.x, view.max.y}, {view.max.x, all.y}}}};
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    for (const Bounds& bar : bars) {
        if (bar.size().x < 0.5 || bar.size().y < 0.5) continue;
        glScissor(whole(bar.min.x), whole(bar.min.y), whole(bar.size().x), whole(bar.size().y));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

/// Copies what one framebuffer shows onto another, scaled to fit the rectangle given.
void copy(const TargetTexture& from, const Renderer::Target& onto, GLenum filter) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    const Bounds& view = onto.viewport;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, onto.framebuffer);
    glBlitFramebuffer(0, 0, whole(from.size().x), whole(from.size().y), whole(view.min.x), whole(view.min.y),
                      whole(view.max.x), whole(view.max.y), GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, onto.framebuffer);
}

/// A tiny picture that is always drawn small, and so with mipmaps.
class SmallPicture : public GlTexture {
public:
    [[nodiscard]] Vec2 size() const override { return {side, side}; }
    void bind(double /*scale*/) override {
        if (!bindName()) return;
        const std::array<std::uint8_t, 4 * side * side> transparent{};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, transparent.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }

private:
    static constexpr int side = 4;
};

void findUnprepared(const DrawList& frame, std::vector<GlTexture*>& found) {
    const auto consider = [&](const std::shared_ptr<Texture>& texture) {
        if (texture && ours(texture).isUnprepared() && std::ranges::find(found, &ours(texture)) == found.end())
            found.push_back(&ours(texture));
    };
    for (const Quad& quad : frame) {
        consider(quad.texture);
        for (const PlacedMask& mask : quad.masks) consider(mask.texture);
        if (quad.content) findUnprepared(*quad.content, found);
    }
}

/// A scene's first frame shows many pictures that are not yet decoded. They are read side by side, and each goes to
/// OpenGL as soon as it is read, while the rest are still being read: the opening takes about as long as the largest.
/// One that fails is left to fail again as it is drawn, where its error belongs.
void prepareTogether(const DrawList& frame) {
    std::vector<GlTexture*> unprepared;
    findUnprepared(frame, unprepared);
    if (unprepared.size() < 2) return;

    std::mutex lock;
    std::condition_variable oneIsRead;
    std::vector<GlTexture*> read;
    std::size_t finished = 0;
    std::atomic<std::size_t> next = 0;
    const auto reader = [&] {
        for (std::size_t index = next++; index < unprepared.size(); index = next++) {
            bool succeeded = true;
            try {
                unprepared[index]->prepare();
            } catch (...) {
                succeeded = false;
            }
            const std::scoped_lock hold(lock);
            ++finished;
            if (succeeded) read.push_back(unprepared[index]);
            oneIsRead.notify_one();
        }
    };
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> readers(std::min(unprepared.size(), cores));
    for (std::jthread& thread : readers) thread = std::jthread(reader);

    // OpenGL belongs to this thread alone. While it waits, it sets memory aside for the largest pictures first: the
    // system's hand-over of fresh pages costs as much as the copy itself.
    std::vector<GlTexture*> unreserved = unprepared;
    std::ranges::sort(unreserved, std::less(), &GlTexture::pixelCount);
    for (;;) {
        std::unique_lock hold(lock);
        if (read.empty() && !unreserved.empty() && finished < unprepared.size()) {
            hold.unlock();
            unreserved.back()->reserve();
            unreserved.pop_back();
            continue;
        }
        oneIsRead.wait(hold, [&] { return !read.empty() || finished == unprepared.size(); });
        if (read.empty()) return;
        GlTexture* texture = read.back();
        read.pop_back();
        hold.unlock();
        texture->bind(1);
    }
}

} // namespace

Renderer::Renderer() {
    std::vector<float> vertices;
    appendGrid(vertices, 1);
    appendGrid(vertices, gridCells);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDisable(GL_DITHER);

    // The software renderer compiles its sampler for mipmaps when it first meets a picture drawn small, such as the
    // map's pulsing ring: 60 ms, which would fall on the opening of the first scene to show one. It falls here.
    Quad quad{.corners = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, .size = {1, 1}, .texture = std::make_shared<SmallPicture>()};
    const TargetTexture target(1, 1);
    draw({quad}, {1, 1}, {}, {target.framebuffer(), {{}, {1, 1}}});
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void Renderer::draw(const DrawList& frame, Vec2 size, Duration time, const Target& target) {
    seconds = std::chrono::duration<double>(time % 1h).count();
    layersUsed = quadsDrawn_ = 0;
    pixelsDrawn_ = 0;
    const Transform toClip = target.framebuffer == 0 ? ontoScreen(size) : intoTexture(size);
    prepareTogether(frame);
    drawPass(frame, {target, toClip, target.viewport.size().x / size.x}, 1);
    layers.resize(layersUsed);
}

bool Renderer::show(const DrawList& frame, Vec2 size, Duration time, const Target& target) {
    quadsDrawn_ = 0;
    pixelsDrawn_ = 0;
    const Transform toClip = target.framebuffer == 0 ? ontoScreen(size) : intoTexture(size);
    if (shown && shown->size == size && shown->framebuffer == target.framebuffer &&
        shown->viewport == target.viewport && sameLayers(frame, shown->frame, toClip) == frame.size() &&
        frame.size() == shown->frame.size()) {
        // Another frame in which every layer stayed as it was: those not yet kept as a picture have earned it.
        for (Kept* kept : {&onTarget, &onCanvas}) {
            kept->lastSteady = kept->last.size();
            kept->lastSteadyAbove = kept->last.size();
        }
        return false;
    }

    seconds = std::chrono::duration<double>(time % 1h).count();
    layersUsed = 0;
    prepareTogether(frame);
    const Pass pass{target, toClip, target.viewport.size().x / size.x};
    if (shown &&
        (shown->size != size || shown->viewport != target.viewport || shown->framebuffer != target.framebuffer))
        forget();
    if (!showEnlarged(frame, size, pass)) drawOver(frame, pass, onTarget);
    layers.resize(layersUsed);
    shown = {frame, size, target.framebuffer, target.viewport};
    return true;
}

void Renderer::forget() {
    shown.reset();
    onTarget = {};
    onCanvas = {};
    canvas.reset();
}

bool Renderer::showEnlarged(const DrawList& frame, Vec2 size, const Pass& pass) {
    auto grid = artGrid(frame, size);
    if (!grid) return false;
    const Vec2 pixels = grid->texture->size();
    const double density = pixels.x / grid->size.x;
    // At the stage's own size, or smaller, each picture is drawn straight onto its pixels, as it always was.
    if (pass.scale <= 1 || density * 1.01 >= pass.scale) return false;

    const auto sharp =
        std::ranges::find_if_not(frame, [&](const Quad& quad) { return keepsSharpWhenScaled(quad, density, size); });
    const DrawList below(frame.begin(), sharp);
    const bool fresh = !canvas || canvas->size() != pixels;
    if (fresh) {
        canvas = std::make_shared<TargetTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        canvas->opaque = true;
        onCanvas = {};
    }
    // On the grid of the picture at the bottom, so that it, and all that lies on its pixels, is copied exactly and
    // then scaled once, as each would have been by itself.
    const Vec2 corner = grid->corners.topLeft;
    const Transform toCanvas{{2 / grid->size.x, 0},
                             {0, 2 / grid->size.y},
                             {-1 - 2 * corner.x / grid->size.x, -1 - 2 * corner.y / grid->size.y}};
    const Pass onCanvasPass{{canvas->framebuffer(), {{}, pixels}}, toCanvas, density};
    if (fresh || onCanvas.last.size() != below.size() || sameLayers(below, onCanvas.last, toCanvas) != below.size())
        drawOver(below, onCanvasPass, onCanvas);

    clearAround(pass.target);
    bindTarget(pass.target);
    grid->texture = canvas;
    drawQuad(*grid, pass);
    drawQuads({sharp, frame.end()}, pass);
    return true;
}

void Renderer::drawOver(const DrawList& frame, const Pass& pass, Kept& kept, float clearAlpha) {
    const std::size_t steady = sameLayers(frame, kept.last, pass.toClip);
    const std::size_t steadyAbove = sameLayersAbove(frame, kept.last, steady, pass.toClip);
    // A layer that changed is never shown from a picture again. Layers that have stayed as they are for two frames
    // are likely to stay so: they are drawn into it, once.
    if (kept.stillCount > steady) kept.stillCount = 0;
    else if (steady > kept.stillCount && kept.lastSteady >= steady) keepStill(frame, steady, pass, kept, clearAlpha);
    if (kept.aboveCount > steadyAbove) kept.aboveCount = 0;
    else if (steadyAbove > kept.aboveCount && kept.lastSteadyAbove >= steadyAbove)
        keepAbove(frame, steadyAbove, pass, kept);

    bindTarget(pass.target);
    std::span<const Quad> moving =
        std::span(frame).subspan(kept.stillCount, frame.size() - kept.stillCount - kept.aboveCount);
    if (kept.stillCount > 0) {
        clearAround(pass.target);
        // A layer over all of it, as a scene fading in over the last: it takes the picture beneath in its own pass.
        if (!moving.empty() && coversTheTarget(moving.front(), pass.toClip)) {
            drawQuad(moving.front(), pass, kept.still.get());
            moving = moving.subspan(1);
        } else {
            copy(*kept.still, pass.target, GL_NEAREST);
            pixelsDrawn_ += pass.target.viewport.size().x * pass.target.viewport.size().y;
        }
    } else {
        glClearColor(0, 0, 0, clearAlpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    drawQuads(moving, pass);
    if (kept.aboveCount > 0) drawAbove(pass, kept);
    kept.lastSteady = steady;
    kept.lastSteadyAbove = steadyAbove;
    kept.last = frame;
}

void Renderer::keepStill(const DrawList& frame, std::size_t count, const Pass& pass, Kept& kept, float clearAlpha) {
    const Vec2 pixels = pass.target.viewport.size();
    if (!kept.still || kept.still->size() != pixels)
        kept.still = std::make_unique<TargetTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    drawPass(std::span(frame).first(count), {{kept.still->framebuffer(), {{}, pixels}}, pass.toClip, pass.scale},
             clearAlpha);
    kept.stillCount = count;
}

void Renderer::keepAbove(const DrawList& frame, std::size_t count, const Pass& pass, Kept& kept) {
    const Vec2 pixels = pass.target.viewport.size();
    if (!kept.above || kept.above->size() != pixels)
        kept.above = std::make_shared<TargetTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    const std::span<const Quad> layers = std::span(frame).last(count);
    // Such layers are often small, as buttons are: only the whole pixels that they touch are laid over the target.
    // Where they lie far apart, as buttons in the corners do, that is more than drawing each of them.
    Bounds all = visiblePart(pass.toClip(layers.front().corners).bounds());
    double each = 0;
    for (const Quad& quad : layers) {
        const Bounds one = visiblePart(pass.toClip(quad.corners).bounds());
        all = all.including(one.min).including(one.max);
        each += one.size().x * one.size().y;
    }
    if (all.size().x * all.size().y >= each) {
        kept.aboveCount = 0;
        return;
    }
    const auto toPixels = [&](Vec2 point, auto round) {
        const Vec2 fraction = (point + Vec2(1, 1)) / 2;
        return Vec2(round(fraction.x * pixels.x) / pixels.x, round(fraction.y * pixels.y) / pixels.y);
    };
    kept.aboveArea = {toPixels(all.min, [](double x) { return std::floor(x); }),
                      toPixels(all.max, [](double x) { return std::ceil(x); })};
    drawPass(layers, {{kept.above->framebuffer(), {{}, pixels}}, pass.toClip, pass.scale}, 0);
    kept.aboveCount = count;
}

void Renderer::drawAbove(const Pass& pass, const Kept& kept) {
    // The picture was drawn with the pass's own mapping, so its first row lies where the target's does: its corners
    // are those of its part of the viewport, taken back into the frame.
    const auto toFrame = pass.toClip.inverse();
    const Bounds& area = kept.aboveArea;
    if (!toFrame || area.size().x <= 0 || area.size().y <= 0) return;
    const auto back = [&](Vec2 fraction) { return (*toFrame)(fraction * 2 - Vec2(1, 1)); };
    const Quad over{
        .corners = {back(area.min), back({area.min.x, area.max.y}), back(area.max), back({area.max.x, area.min.y})},
        .size = kept.above->size() * area.size() / pass.scale,
        .texture = kept.above,
        .region = area};
    bindTarget(pass.target);
    drawQuad(over, pass);
}

Pixels Renderer::capture(const DrawList& frame, Vec2 size, Duration time) {
    Pixels pixels(static_cast<int>(size.x), static_cast<int>(size.y));
    const TargetTexture texture(pixels.width, pixels.height);
    draw(frame, size, time, {texture.framebuffer(), {{}, size}});
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    return pixels;
}

void Renderer::drawPass(std::span<const Quad> frame, const Pass& pass, float clearAlpha) {
    bindTarget(pass.target);
    glClearColor(0, 0, 0, clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT);
    drawQuads(frame, pass);
}

void Renderer::drawQuads(std::span<const Quad> frame, const Pass& pass) {
    for (const Quad& quad : frame) {
        const Bounds clip = pass.toClip(quad.corners).bounds();
        if (clip.max.x > -1 && clip.min.x < 1 && clip.max.y > -1 && clip.min.y < 1) drawQuad(quad, pass);
    }
}

TargetTexture& Renderer::drawContent(const Quad& quad, const Pass& outer) {
    const Vec2 pixels(std::max(1.0, std::ceil(quad.size.x * outer.scale)),
                      std::max(1.0, std::ceil(quad.size.y * outer.scale)));
    if (layers.size() == layersUsed) layers.emplace_back();
    Layer& slot = layers[layersUsed++];
    const DrawList& content = *quad.content;
    // A snapshot whose content looks as it did when it was last drawn here is shown as it was; one whose content
    // changed is drawn again over what stayed of it, as the screen is.
    const bool fresh = !slot.picture || slot.picture->size() != pixels || slot.scale != outer.scale;
    if (!fresh && slot.kept.last.size() == content.size() &&
        sameLayers(content, slot.kept.last, intoTexture(quad.size)) == content.size())
        return *slot.picture;

    if (fresh) {
        slot.picture = std::make_unique<TargetTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        slot.kept = {};
        slot.scale = outer.scale;
    }
    drawOver(content, {{slot.picture->framebuffer(), {{}, pixels}}, intoTexture(quad.size), outer.scale}, slot.kept, 0);
    bindTarget(outer.target);
    return *slot.picture;
}

void Renderer::drawQuad(const Quad& quad, const Pass& pass, TargetTexture* beneath) {
    ++quadsDrawn_;
    const Vec2 covered = visiblePart(pass.toClip(quad.corners).bounds()).size();
    pixelsDrawn_ += covered.x * covered.y / 4 * pass.target.viewport.size().x * pass.target.viewport.size().y;
    GlTexture* texture = quad.content ? &drawContent(quad, pass) : quad.texture ? &ours(quad.texture) : nullptr;
    GLenum unit = GL_TEXTURE1;
    for (const PlacedMask& mask : quad.masks) {
        glActiveTexture(unit++);
        ours(mask.texture).bind(pass.scale / (mask.toUnit.xAxis * mask.texture->size()).length());
    }
    if (beneath) {
        glActiveTexture(unit);
        beneath->bind(1);
    }
    glActiveTexture(GL_TEXTURE0);

    Corners corners = quad.corners;
    if (texture) {
        const Vec2 source = texture->size() * quad.region.size();
        texture->bind(pass.scale * std::max((corners.topRight - corners.topLeft).length() / source.x,
                                            (corners.bottomLeft - corners.topLeft).length() / source.y));
        if (const auto exact = texture->exactSize(); exact && isUpright(corners))
            corners = snapped(corners, *exact, pass.scale);
    }

    const Program::Kind kind{texture != nullptr, quad.cornerRadius > 0 || quad.outlineWidth > 0, quad.filter.kind,
                             static_cast<int>(quad.masks.size()), beneath != nullptr};
    const Program& program = programs.try_emplace(kind, kind).first->second;
    program.use(quad, corners, pass.toClip, seconds);
    if (beneath) {
        program.useStill(pass.target.viewport);
        glDisable(GL_BLEND);
    } else {
        setBlend(quad.blend, (!texture || texture->isOpaque()) && quad.alpha >= 1 && !kind.rounded && kind.masks == 0 &&
                                 kind.filter != Filter::Kind::linearWipe);
    }
    if (isParallelogram(corners)) glDrawArrays(GL_TRIANGLES, 0, verticesPerCell);
    else glDrawArrays(GL_TRIANGLES, verticesPerCell, verticesPerCell * gridCells * gridCells);
}

} // namespace vellmoor
