/*
 * Holds the GLSL ES sources for lit meshes, depth, outlines, world quads, UI and the final copy to
 * the window. Colours are decoded from sRGB in the vertex shaders, lighting and blending work on
 * linear values, and only kPresentFragment encodes back to sRGB. Instanced shaders build their
 * model matrix from per-instance attributes, whose locations must agree with the constants in
 * shaders.h. The lit fragment shader averages 25 shadow comparisons around each point, then eases
 * brightness above 0.8, so that an exposed peak of 1.0 comes out near 0.93.
 */
#include "engine/render/shaders.h"

namespace zindora::shaders {

#define ZINDORA_GLSL_HEADER                                                               \
    "#version 300 es\n"                                                                   \
    "precision highp float;\n"                                                            \
    "precision highp sampler2DShadow;\n"                                                  \
    "vec3 Linear(vec3 c) {\n"                                                             \
    "    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c));\n" \
    "}\n"

// A mat4 doesn't fit one attribute slot, so its columns take locations 5 to 8 and Model puts them
// together. Shaders that ignore the tint or the texture region still declare them, so one
// attribute layout serves all the instanced passes.
#define ZINDORA_INSTANCE_INPUTS                 \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 5) in vec4 aModel0;\n"   \
    "layout(location = 6) in vec4 aModel1;\n"   \
    "layout(location = 7) in vec4 aModel2;\n"   \
    "layout(location = 8) in vec4 aModel3;\n"   \
    "layout(location = 9) in vec4 aTint;\n"     \
    "layout(location = 10) in vec4 aUvRect;\n"  \
    "mat4 Model() { return mat4(aModel0, aModel1, aModel2, aModel3); }\n"

// The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1), a
// normal (1, 1, 0) becomes (0.5, 1, 0), and the fragment shader restores its length. A scale of
// zero on an axis has no inverse. Only the vertex colour is decoded, so the tint must already be
// linear. vShadow drops w, which needs a uLightMatrix that keeps w at 1, as an orthographic one
// does. A region (0.5, 0, 0.25, 0.25) sends uv (1, 1) to (0.75, 0.25).
const std::string_view kLitVertex = ZINDORA_GLSL_HEADER ZINDORA_INSTANCE_INPUTS R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uLightMatrix;
out vec3 vNormal;
out vec4 vColor;
out vec3 vShadow;
out vec2 vUv;
void main() {
    mat4 model = Model();
    vec4 world = model * vec4(aPosition, 1.0);
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = vec4(Linear(aColor.rgb) * aTint.rgb, aColor.a);
    vShadow = (uLightMatrix * world).xyz;
    vUv = aUvRect.xy + aUv * aUvRect.zw;
    gl_Position = uViewProjection * world;
}
)";

// Vertex colours carry gloss in alpha: glossier plastic gets a tighter, brighter highlight and a
// touch of sky at its rim. The camera looks straight down, so the eye is always along +y.
const std::string_view kLitFragment = ZINDORA_GLSL_HEADER R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vShadow;
in vec2 vUv;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform bool uShadows;
uniform float uShadowTexel;
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uHighlight;
uniform float uExposure;
out vec4 outColor;

float Lit() {
    if (!uShadows || vShadow.z >= 1.0) return 1.0;
    float sum = 0.0;
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            vec2 offset = vec2(float(i), float(j)) * uShadowTexel * 1.25;
            sum += texture(uShadowMap, vec3(vShadow.xy + offset, vShadow.z - 0.0015));
        }
    }
    return sum / 25.0;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    // A picture's clear parts show the surface's own colour, as a sticker on a block does.
    vec4 picture = texture(uTexture, vUv);
    vec3 albedo = vColor.rgb * mix(vec3(1.0), picture.rgb, picture.a);
    float gloss = vColor.a;
    float lit = Lit();
    float toSun = max(dot(n, uToSun), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    // In shadow the sky's light is partly blocked too, which grounds the pieces on the table.
    // Shade also deepens the colour, as on painted toys, so a yellow turns warm rather than olive.
    vec3 shaded = pow(albedo, vec3(1.3));
    vec3 color = shaded * ambient * mix(0.7, 1.0, lit) + albedo * uSun * toSun * lit;
    vec3 halfway = normalize(uToSun + vec3(0.0, 1.0, 0.0));
    float shininess = mix(12.0, 120.0, gloss * gloss);
    float highlight = pow(max(dot(n, halfway), 0.0), shininess) * gloss * uHighlight * lit;
    float sheen = pow(max(dot(n, halfway), 0.0), 6.0) * gloss * 0.08;
    float rim = pow(1.0 - max(n.y, 0.0), 4.0) * gloss * 0.12;
    color += uSun * (highlight + sheen) + uSky * rim * albedo;
    // Past the knee, brights are eased towards 1 with their hue kept, rather than clipped channel
    // by channel into flat, shifted patches; only the strongest highlights turn white.
    float peak = max(max(color.r, color.g), color.b) * uExposure;
    const float knee = 0.8;
    float eased = peak <= knee ? peak : knee + (1.0 - knee) * (1.0 - exp(-(peak - knee) / (1.0 - knee)));
    vec3 kept = color * (peak > 0.0 ? uExposure * eased / peak : 1.0);
    color = mix(kept, vec3(eased), clamp(peak - 1.0, 0.0, 1.0) * 0.85);
    outColor = vec4(color, 1.0);
}
)";

// The matrices are multiplied together before the position here, while kLitVertex transforms the
// position step by step. Rounding can therefore differ in the last bits, so depths from the two
// shouldn't be tested for exact equality.
const std::string_view kDepthVertex = ZINDORA_GLSL_HEADER ZINDORA_INSTANCE_INPUTS R"(
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * Model() * vec4(aPosition, 1.0);
}
)";

// The outline's fill pushes the model out along smoothed normals by a world distance; the mask pass
// uses the same shader with no push.
const std::string_view kOutlineVertex = ZINDORA_GLSL_HEADER ZINDORA_INSTANCE_INPUTS R"(
layout(location = 3) in vec3 aSmoothNormal;
uniform mat4 uViewProjection;
uniform float uPush;
void main() {
    mat4 model = Model();
    vec3 normal = transpose(inverse(mat3(model))) * aSmoothNormal;
    float length2 = dot(normal, normal);
    vec3 push = length2 > 1e-10 ? normal * inversesqrt(length2) * uPush : vec3(0.0);
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0) + vec4(push, 0.0));
}
)";

// The colour goes out as given, with no decoding, so uColor must be linear when the target is. It
// reads nothing from the vertex stage and so links with any vertex shader here.
const std::string_view kFlatFragment = ZINDORA_GLSL_HEADER R"(
uniform vec4 uColor;
out vec4 outColor;
void main() { outColor = uColor; }
)";

// Positions are in world space already, with no model matrix. Locations 1 and 2 are uv and colour
// here, unlike the mesh slots, so quads need a vertex array of their own. Decoding at the vertices
// makes colours blend across a quad in linear light; alpha is coverage and stays as it is.
const std::string_view kQuadVertex = ZINDORA_GLSL_HEADER R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(Linear(aColor.rgb), aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A white texel leaves the vertex colour unchanged, so untextured quads can share this shader. The
// result has straight alpha: the blend function has to multiply the colour by it.
const std::string_view kQuadFragment = ZINDORA_GLSL_HEADER R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = vColor * texture(uTexture, vUv); }
)";

// vPoint keeps the position from before the matrix, in the same units as aClip, so the fragment
// shader can compare the two directly. Clip and edge are flat, taken from one vertex of each
// triangle, so all vertices of a shape should carry the same values.
const std::string_view kUiVertex = ZINDORA_GLSL_HEADER R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in float aEdge;
uniform mat4 uUiToClip;
out vec2 vUv;
out vec4 vColor;
out vec2 vPoint;
flat out vec4 vClip;
flat out float vEdge;
void main() {
    vUv = aUv;
    vEdge = aEdge;
    vColor = vec4(Linear(aColor.rgb), aColor.a);
    vPoint = aPosition;
    vClip = aClip;
    gl_Position = uUiToClip * vec4(aPosition, 0.0, 1.0);
}
)";

// vClip holds the lowest corner in xy and the highest in zw, and points exactly on its border are
// drawn. An edge above zero treats the texture's alpha as a distance field and cuts it at that
// value. fwidth gives the change per pixel, so the soft band stays about 1.4 pixels wide at any
// scale: with edge 0.5 and a change of 0.1, alpha rises from 0 at 0.43 to 1 at 0.57. An edge of
// zero draws the texel as it is.
const std::string_view kUiFragment = ZINDORA_GLSL_HEADER R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vPoint;
flat in vec4 vClip;
flat in float vEdge;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    if (any(lessThan(vPoint, vClip.xy)) || any(greaterThan(vPoint, vClip.zw))) discard;
    vec4 texel = texture(uTexture, vUv);
    if (vEdge > 0.0) {
        float w = 0.7 * fwidth(texel.a);
        texel = vec4(1.0, 1.0, 1.0, smoothstep(vEdge - w, vEdge + w, texel.a));
    }
    outColor = vColor * texel;
}
)";

// Three vertices with no buffer make one triangle that covers the viewport: ids 0, 1 and 2 give
// corners (0, 0), (2, 0) and (0, 2), which land at (-1, -1), (3, -1) and (-1, 3). The parts
// outside are clipped, leaving uv from 0 to 1 across the visible area.
const std::string_view kPresentVertex = ZINDORA_GLSL_HEADER R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The window's framebuffer stores what it is given, so the picture is encoded to sRGB here.
const std::string_view kPresentFragment = ZINDORA_GLSL_HEADER R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 outColor;
void main() {
    vec3 c = texture(uPicture, vUv).rgb;
    outColor = vec4(mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c)), 1.0);
}
)";

#undef ZINDORA_GLSL_HEADER
#undef ZINDORA_INSTANCE_INPUTS

}  // namespace zindora::shaders
