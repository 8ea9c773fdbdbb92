/*
 * Builds a GLSL ES program for one kind of quad and feeds it a quad's values. The constructor puts
 * `#define`s for the kind before shared vertex and fragment sources, splices in one filter body as
 * `filtered()`, links, and looks up the uniforms. `use` makes the program current and sets its
 * uniforms; `useStill` sets one more on the current program, so it must follow `use`. Colours are
 * premultiplied, so fading scales all four channels.
 */
#include "platform/Program.hpp"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <array>

namespace vellmoor {
namespace {

// Corners 0, 1, 2 and 3 belong to the fractions (0, 0), (0, 1), (1, 1) and (1, 0). The mask arrays
// are guarded because GLSL ES allows none of length 0.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec2 fraction;
uniform vec2 corners[4];
uniform mat3x2 toClip;
out vec2 uv;
#if MASKS > 0
uniform mat3x2 toMask[MASKS];
out vec2 maskUv[MASKS];
#endif

void main() {
    uv = fraction;
    vec3 point = vec3(mix(mix(corners[0], corners[3], uv.x), mix(corners[1], corners[2], uv.x), uv.y), 1);
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) maskUv[i] = toMask[i] * point;
#endif
    gl_Position = vec4(toClip * point, 0, 1);
})";

constexpr const char* fragmentHead = R"(
precision highp float;
in vec2 uv;
out vec4 result;
uniform sampler2D picture;
uniform vec4 region, colour, parameters;
uniform vec2 size, border;
uniform vec3 borderColour;
uniform float seconds;
#if MASKS > 0
in vec2 maskUv[MASKS];
uniform sampler2D masks[MASKS];
#endif
#if OVER_STILL
uniform sampler2D still;
uniform vec4 stillArea;
#endif
#define amount parameters.x
#define vector parameters.yz
#define smoothness parameters.w

vec4 at(vec2 p) { return TEXTURED ? texture(picture, region.xy + p * region.zw) : vec4(1); }
float brightness(vec3 c) { return dot(c, vec3(.299, .587, .114)); }
vec2 turned(vec2 p, float a) { return mat2(cos(a), sin(a), -sin(a), cos(a)) * p; }
float through(sampler2D mask, vec2 p) { return brightness(texture(mask, p).rgb) * float(p == clamp(p, 0., 1.)); }
)";

// `outside` is the signed distance to the rounded edge, negative within. On a 100 by 100 quad with
// radius 10, the middle of a side gives 10 - 10 = 0, and the centre -40 - 10 = -50. Coverage falls
// from 1 to 0 over the one pixel around 0, and the outline lies inside the edge.
constexpr const char* fragmentTail = R"(
void main() {
    result = filtered() * colour;
    if (ROUNDED) {
        vec2 beyond = abs(uv - .5) * size - size / 2. + border.x;
        float outside = length(max(beyond, 0.)) + min(max(beyond.x, beyond.y), 0.) - border.x;
        float pixel = max(fwidth(outside), 1e-4);
        if (border.y > 0.) result = mix(result, vec4(borderColour, 1) * colour.a, clamp((outside + border.y) / pixel + .5, 0., 1.));
        result *= clamp(.5 - outside / pixel, 0., 1.);
    }
    APPLY_MASKS
#if OVER_STILL
    result += texelFetch(still, ivec2(gl_FragCoord.xy - stillArea.xy), 0) * (1. - result.a);
#endif
})";

const char* filterBody(Filter::Kind filter) {
    switch (filter) {
    case Filter::Kind::none: break;
    // An amount of 1 is a full turn at the centre. At a distance of 0.25 `inward` is 0.5, so the
    // turn is a quarter of that, and from 0.5 outwards there is none.
    case Filter::Kind::swirl:
        return "float inward = max(0., 1. - 2. * length(uv - .5));"
               "return at(.5 + turned(uv - .5, 6.2832 * amount * inward * inward));";
    // An amount of 1 changes nothing; with 2, a point at distance 0.25 samples from 0.125, which
    // magnifies the middle.
    case Filter::Kind::bulge:
        return "float reach = clamp(2. * length(uv - .5), 1e-4, 1.);"
               "return at(.5 + (uv - .5) * pow(reach, amount - 1.));";
    case Filter::Kind::zoomBlur:
        return "vec4 sum = vec4(0);"
               "for (float i = 0.; i < 8.; ++i) sum += at(mix(uv, vector, i / 8. * amount / (amount + 10.)));"
               "return sum / 8.;";
    case Filter::Kind::wobble:
        return "return at(uv + amount * 2e-4 * vec2(sin(uv.y * 26. + seconds * 2.4), sin(uv.x * 22. + seconds * "
               "1.9)));";
    case Filter::Kind::desaturate:
        return "vec4 c = at(uv); return vec4(mix(c.rgb, vec3(brightness(c.rgb)), amount), c.a);";
    // The factor `1. + soft` lets the soft edge pass completely. With a smoothness of 0.2, an
    // amount of 0 hides everything, 0.5 shows all up to 0.4 along and nothing from 0.6, and 1
    // shows everything.
    case Filter::Kind::linearWipe:
        return "float along = .5 + dot(uv - .5, vector) / max(abs(vector.x) + abs(vector.y), 1e-4);"
               "float soft = max(smoothness, 1e-4);"
               "return at(uv) * smoothstep(0., soft, amount * (1. + soft) - along);";
    // Premultiplied channels may not exceed alpha, so both the change and the upper limit depend
    // on it.
    case Filter::Kind::brightness: return "vec4 c = at(uv); return vec4(clamp(c.rgb + amount * c.a, 0., c.a), c.a);";
    // Scales the turned window to fit the picture's unit square. For 200 by 100 at 90 degrees,
    // `needed` is 100 by 200, and dividing by 200 puts the corner (100, 50) at (-0.25, 0.5) from
    // the centre.
    case Filter::Kind::straighten:
        return "vec2 window = max(vector, 1.); float a = radians(amount);"
               "vec2 needed = window * abs(cos(a)) + window.yx * abs(sin(a));"
               "return at(.5 + turned((uv - .5) * window, a) / max(needed.x, needed.y));";
    }
    return "return at(uv);";
}

// A shader that does not compile shows up as a failed link in the constructor. Deleting only marks
// the shader, which lives on while attached.
void attach(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// The array is a temporary, so its `data()` is valid only until the end of the calling statement;
// OpenGL copies uniforms during the call.
template <class... Numbers>
std::array<float, sizeof...(Numbers)> floats(Numbers... numbers) {
    return {static_cast<float>(numbers)...};
}

void setTransform(GLint location, const Transform& t) {
    glUniformMatrix3x2fv(location, 1, GL_FALSE,
                         floats(t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y).data());
}

} // namespace

Program::Program(const Kind& kind) : name(glCreateProgram()) {
    // Written out mask by mask, not as a loop in the shader, because GLSL ES 3.00 indexes sampler
    // arrays only by constants. It stays on one line to fit in a `#define`.
    std::string applyMasks;
    for (int i = 0; i < kind.masks; ++i) applyMasks += fmt::format("result *= through(masks[{0}], maskUv[{0}]);", i);
    // `#version` must be the first line. The first two values print as `true` or `false` for use
    // in expressions, while `OVER_STILL` is tested by `#if` and so needs 1 or 0.
    const std::string head = fmt::format(
        "#version 300 es\n#define TEXTURED {}\n#define ROUNDED {}\n#define MASKS {}\n#define APPLY_MASKS {}\n"
        "#define OVER_STILL {}\n",
        kind.textured, kind.rounded, kind.masks, applyMasks, kind.overStill ? 1 : 0);
    attach(name, GL_VERTEX_SHADER, head + vertexSource);
    attach(name, GL_FRAGMENT_SHADER,
           head + fragmentHead + "vec4 filtered() {" + filterBody(kind.filter) + "}" + fragmentTail);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", log.data()));
    }

    const auto find = [&](const std::string& uniform) { return glGetUniformLocation(name, uniform.c_str()); };
    // The order must match the struct's members, which are all `int`, so a swap would still
    // compile. A uniform that this kind lacks is -1, which OpenGL ignores when set, so `use` needs
    // no test of the kind.
    uniforms = {find("corners"), find("toClip"),       find("toMask"),     find("region"),
                find("colour"),  find("size"),         find("parameters"), find("seconds"),
                find("border"),  find("borderColour"), find("stillArea")};
    glUseProgram(name);
    // Sampler uniforms go to the program in use, hence the call above. With two masks, they take
    // units 1 and 2 and the kept picture unit 3.
    for (int i = 0; i < kind.masks; ++i) glUniform1i(find(fmt::format("masks[{}]", i)), 1 + i);
    if (kind.overStill) glUniform1i(find("still"), 1 + kind.masks);
}

Program::~Program() { glDeleteProgram(name); }

void Program::use(const Quad& quad, const Corners& corners, const Transform& toClip, double seconds) const {
    const auto& [a, b, c, d] = corners;
    const auto& [red, green, blue] = quad.tint;
    const Filter& filter = quad.filter;
    glUseProgram(name);
    glUniform2fv(uniforms.corners, 4, floats(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y).data());
    setTransform(uniforms.toClip, toClip);
    glUniform4fv(uniforms.region, 1,
                 floats(quad.region.min.x, quad.region.min.y, quad.region.size().x, quad.region.size().y).data());
    glUniform4fv(uniforms.colour, 1,
                 floats(red * quad.alpha, green * quad.alpha, blue * quad.alpha, quad.alpha).data());
    glUniform2fv(uniforms.size, 1, floats(quad.size.x, quad.size.y).data());
    glUniform4fv(uniforms.parameters, 1,
                 floats(filter.amount, filter.vector.x, filter.vector.y, filter.smoothness).data());
    glUniform1f(uniforms.seconds, static_cast<float>(seconds));
    glUniform2fv(uniforms.border, 1, floats(quad.cornerRadius, quad.outlineWidth).data());
    glUniform3fv(uniforms.borderColour, 1, floats(quad.outline.red, quad.outline.green, quad.outline.blue).data());

    std::vector<float> toMask;
    for (const PlacedMask& mask : quad.masks)
        for (const Vec2 column : {mask.toUnit.xAxis, mask.toUnit.yAxis, mask.toUnit.origin})
            for (const float value : floats(column.x, column.y)) toMask.push_back(value);
    // The count comes from the quad but the shader's array was sized by `kind.masks`, so the two
    // must agree.
    if (!toMask.empty())
        glUniformMatrix3x2fv(uniforms.toMask, static_cast<GLsizei>(quad.masks.size()), GL_FALSE, toMask.data());
}

void Program::useStill(const Bounds& viewport) const {
    glUniform4fv(uniforms.stillArea, 1,
                 floats(viewport.min.x, viewport.min.y, viewport.size().x, viewport.size().y).data());
}

} // namespace vellmoor
