/*
 * Builds shader programs from one pair of sources and switches between them. Each public use
 * function turns its request into a set of feature bits, and use() takes the program for those
 * bits from an array, building it if it is not there yet. The view is remembered here and sent
 * whenever a program is switched to, because uniforms belong to a single program.
 */
#include "engine/render/gl/shaders.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The bits add up to an index into `programs_`: six of them make 64 variants. kPlain stands for a
// feature left out.
enum Feature : unsigned {
    kPlain = 0,
    // Discarded fragments leave the stencil alone, so the mask takes the shape of the texture's
    // alpha and not of its rectangle.
    kMask = 1,
    kEffect = 2,
    // fract() repeats the sprite within its own part of the page, where GL's own wrapping would
    // repeat the whole page. With repeat 2 and scroll 0.25, place 0.5 reads from fract(1.25) =
    // 0.25.
    kWrap = 4,
    // The rim is the highest alpha found in twelve directions at the outline's width, painted only
    // as far as the sprite's own alpha leaves room. Places outside the sprite count as empty, or
    // neighbours on the page would show up in it.
    kOutline = 8,
    // Noise gives each place some fuel from 0 to 1, and the amount moves a threshold from -0.14 to
    // 1. At 0 everything has at least 0.14 left and looks untouched, and at 1 nothing remains. At
    // 0.5 the threshold is 0.43, so fuel 0.5 has 0.07 left: still whole, but tinted by the ember.
    kBurn = 16,
    kFlash = 32
};

constexpr std::pair<Feature, const char*> kFeatureNames[] = {{kMask, "MASK"}, {kEffect, "EFFECT"},
                                                             {kWrap, "WRAP"}, {kOutline, "OUTLINE"},
                                                             {kBurn, "BURN"}, {kFlash, "FLASH"}};

// The frame is drawn upside down, so that its first row is the top one, as in every other texture.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec3 cornerFlash;
uniform vec4 view; // lower left corner, size
out vec2 uv;
out vec4 tint;
out vec3 flash;

void main() {
    uv = cornerUv;
    tint = cornerColor;
    flash = cornerFlash;
    gl_Position = vec4(((position - view.xy) / view.zw * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
)";

// Colours are premultiplied throughout, which is why the flash is scaled by the texel's alpha. The
// effect branch passes its own gradients: fract() jumps at each repeat, and gradients taken from
// the jump would pick a tiny mip level and draw a seam. Scaling them by exp2(kMipBias) does the
// work of the bias argument. With `covers` at 0 the alpha goes out as 0, so blending adds the
// colour to what is there.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D page;
in vec2 uv;
in vec4 tint;
in vec3 flash;
out vec4 result;

// Prefers the sharper of the two nearest mip levels.
const float kMipBias = -0.6;

#ifndef EFFECT

void main() {
    vec4 texel = texture(page, uv, kMipBias);
    result = texel * tint;
#ifdef FLASH
    result.rgb += flash * texel.a;
#endif
#ifdef MASK
    if (result.a < 0.5) discard;
#endif
}

#else

uniform vec4 frame;   // the sprite's texture coordinates: lower left corner, size
uniform vec2 size;    // the sprite's, in its units
uniform vec4 wrap;    // repeat, scroll
uniform vec4 outlineColor;
uniform float outlineWidth;
uniform vec4 burnColor;
uniform vec2 burn;    // amount, seed
uniform float covers; // 0 adds light

// `place` is in fractions of the sprite.
vec4 picture(vec2 place) {
    vec2 within = place;
    vec2 density = vec2(exp2(kMipBias));
#ifdef WRAP
    within = fract(place * wrap.xy + wrap.zw);
    density *= wrap.xy;
#endif
    vec4 texel = textureGrad(page, frame.xy + frame.zw * within, dFdx(uv) * density, dFdy(uv) * density);
#ifdef OUTLINE
    vec2 inside = step(abs(place - 0.5), vec2(0.5));
    texel *= inside.x * inside.y;
#endif
    return texel;
}

float rim(vec2 place) {
    const int kDirections = 12;
    float alpha = 0.0;
    for (int i = 0; i < kDirections; ++i) {
        float angle = float(i) * 6.2831853 / float(kDirections);
        alpha = max(alpha, picture(place + vec2(cos(angle), sin(angle)) * outlineWidth / size).a);
    }
    return alpha;
}

float hash(vec2 cell) {
    vec3 p = fract(cell.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

float noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 share = smoothstep(0.0, 1.0, fract(point));
    return mix(mix(hash(cell), hash(cell + vec2(1, 0)), share.x),
               mix(hash(cell + vec2(0, 1)), hash(cell + vec2(1, 1)), share.x), share.y);
}

vec4 burnt(vec4 color, vec2 place) {
    const float kCells = 9.0;
    const float kEmberWidth = 0.14;
    vec2 point = place * size / max(size.x, size.y) * kCells + fract(burn.y * 0.618) * 97.0;
    float fuel = 0.7 * noise(point) + 0.3 * noise(point * 2.7);
    float left = fuel - mix(-kEmberWidth, 1.0, burn.x);
    color.rgb = mix(color.rgb, burnColor.rgb * color.a, burnColor.a * (1.0 - smoothstep(0.03, kEmberWidth, left)));
    return color * smoothstep(0.0, 0.02, left);
}

void main() {
    vec2 place = (uv - frame.xy) / frame.zw;
    vec4 texel = picture(place);
    vec4 color = texel * tint;
    color.rgb += flash * texel.a;
#ifdef OUTLINE
    color += vec4(outlineColor.rgb, 1.0) * outlineColor.a * tint.a * rim(place) * (1.0 - texel.a);
#endif
#ifdef BURN
    color = burnt(color, place);
#endif
    result = vec4(color.rgb, color.a * covers);
}

#endif
)";

// GLSL wants `#version` before anything else, so the head opens with it and the defines follow,
// ahead of the shared source.
GLuint buildProgram(unsigned features) {
    std::string head = "#version 300 es\n";
    for (const auto& [feature, name] : kFeatureNames) {
        if (features & feature) head += std::string("#define ") + name + "\n";
    }
    const GLuint program = glCreateProgram();
    std::array<char, 512> complaint{};
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const char* const sources[] = {head.c_str(),
                                       stage == GL_VERTEX_SHADER ? kVertexSource : kFragmentSource};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 2, sources, nullptr);
        glCompileShader(shader);
        // Compile errors are not checked here, since they make the link fail. The first message is
        // kept for that case.
        if (!complaint[0]) glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        glAttachShader(program, shader);
        // GL puts this off until the program no longer has the shader attached.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    glDeleteProgram(program);
    const std::string reason = complaint.data();
    throw std::runtime_error("OpenGL ES 3 rejects a shader: " + reason.substr(0, reason.find('\n')));
}

// glUniform writes to the program in use, so use() must have run first. A name that this variant
// has compiled out gets location -1, which GL ignores, so callers may set every uniform.
void set(GLuint program, const char* name, float value) {
    glUniform1f(glGetUniformLocation(program, name), value);
}

void set(GLuint program, const char* name, Vec2 value) {
    glUniform2f(glGetUniformLocation(program, name), value.x, value.y);
}

void set(GLuint program, const char* name, Vec2 first, Vec2 second) {
    glUniform4f(glGetUniformLocation(program, name), first.x, first.y, second.x, second.y);
}

void set(GLuint program, const char* name, Color color) {
    set(program, name, {clamp01(color.r), clamp01(color.g)}, {clamp01(color.b), clamp01(color.a)});
}

} // namespace

Shaders::Shaders() {
    use(kPlain);
}

Shaders::~Shaders() {
    // Variants that were never built are 0, which GL ignores.
    for (const GLuint program : programs_)
        glDeleteProgram(program);
}

// Forgetting the program in use makes the next use() send the new view, even if it asks for the
// same program.
void Shaders::setView(const Rect& view) {
    view_ = view;
    inUse_ = kNoVariant;
}

void Shaders::usePlain(bool flashes) {
    use(flashes ? kFlash : kPlain);
}

void Shaders::useMask() {
    use(kMask);
}

void Shaders::useEffect(const Batcher::Effect& effect) {
    const Material& material = effect.material;
    const GLuint program =
        use(kEffect | (material.wraps() ? kWrap : kPlain) | (material.outlineWidth > 0 ? kOutline : kPlain) |
            (material.burn > 0 ? kBurn : kPlain));
    set(program, "frame", effect.uv.min, effect.uv.size());
    set(program, "size", effect.size);
    set(program, "wrap", material.repeat, material.scroll);
    set(program, "outlineColor", material.outlineColor);
    set(program, "outlineWidth", material.outlineWidth);
    set(program, "burnColor", material.burnColor);
    set(program, "burn", Vec2(material.burn, material.burnSeed));
    set(program, "covers", material.additive ? 0.0f : 1.0f);
}

// Zero marks a variant not yet built. If building throws, both it and `inUse_` stay as they were.
unsigned Shaders::use(unsigned features) {
    GLuint& program = programs_[features];
    if (features == inUse_) return program;
    if (program == 0) program = buildProgram(features);
    glUseProgram(program);
    set(program, "view", view_.min, view_.size());
    inUse_ = features;
    return program;
}

} // namespace engine
