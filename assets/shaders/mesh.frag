// Finishes what mesh.vert has lit: shadow, lamps, texture and haze. The colour goes out multiplied by its opacity.
#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif

#ifdef DEPTH

void main() {
#ifdef CUTOUT
    if (texture(uTexture, vUv).a < 0.5) discard;
#endif
}

#else

uniform vec3 uBlend;  // x: 1 when the texture's alpha is opacity; y: 1 when additive; z: 1 for a glow of its own colour.

in vec4 vShade;
in vec3 vSun;
in vec4 vPosition;
#ifdef TEXTURED
in vec4 vGlow;
in vec4 vMirror;
#endif
out vec4 oColor;

#ifdef SHADOWED
uniform sampler2DShadow uSceneryMap;
in vec3 vSceneryShadow;
#ifdef MOVING_SHADOWS
uniform sampler2DShadow uMovingMap;
in vec3 vMovingShadow;
#endif

float FineSample(sampler2DShadow map, vec3 at, float texel) {
    vec3 a = vec3(0.7, 0.3, 0.0) * texel;
    vec3 b = vec3(-0.3, 0.7, 0.0) * texel;
    return 0.25 * (texture(map, at + a) + texture(map, at - a) + texture(map, at + b) + texture(map, at - b));
}

float Sunshine(float distanceSquared) {
#ifdef FINE_SHADOWS
    float sunshine = FineSample(uSceneryMap, vSceneryShadow, uShadow.z);
#else
    float sunshine = texture(uSceneryMap, vSceneryShadow);
#endif
#ifdef MOVING_SHADOWS
    vec2 fromMiddle = abs(vMovingShadow.xy - 0.5);
    float beyond = clamp(max(fromMiddle.x, fromMiddle.y) * 10.0 - 4.0, 0.0, 1.0);
    sunshine = min(sunshine, max(FineSample(uMovingMap, vMovingShadow, uShadow.w), beyond));
#endif
    return max(sunshine, min(distanceSquared * uShadow.x * 2.0 - 1.0, 1.0));
}
#else
float Sunshine(float distanceSquared) {
    return 1.0;
}
#endif

#ifdef LAMPS
in vec3 vAlbedo;
in vec4 vLampHeights;

vec3 Lamplight() {
    vec4 x = uLampX - vPosition.x;
    vec4 y = uLampY - vPosition.y;
    vec4 z = uLampZ - vPosition.z;
    vec4 squared = x * x + y * y + z * z + 0.01;
    vec4 falloff = max(1.0 - squared * uLampReach, 0.0);
    vec4 facing = clamp(vLampHeights * inversesqrt(squared) * 0.75 + 0.35, 0.0, 1.0);
    return vAlbedo * (uLampColors * (falloff * falloff * facing)).rgb;
}
#endif

#ifdef WATER
// Two layers of ripples drift across each other; they tilt the mirror and the light that comes up from below.
vec4 Water(vec4 body, float distanceSquared, float sunshine) {
    vec2 at = vPosition.xz + uEye.xz;
    vec2 slope = texture(uTexture, at / 11.0 + uEye.w * vec2(0.03, 0.018)).rg +
                 texture(uTexture, at * mat2(0.8, 0.6, -0.6, 0.8) / 53.0 - uEye.w * vec2(0.005, 0.011)).gr - 1.0;
    vec3 ray = vPosition.xyz * inversesqrt(distanceSquared);
    vec3 mirrored = reflect(ray, normalize(vec3(slope.x, 2.6, slope.y)));
    float grazing = 1.0 - min(abs(mirrored.y), 1.0);
    grazing *= grazing;
    vec3 color = body.rgb * (1.0 + 0.3 * dot(slope, uToSun.xz));
    color = mix(color, SkyGradient(abs(mirrored.y) + 0.12), 0.04 + 0.5 * grazing * grazing);

    float toSun = dot(mirrored, uToSun.xyz);
    float sheen = max(toSun * 6.0 - 5.0, 0.0);
    float glint = (0.3 * sheen * sheen + clamp((toSun - 0.994) * 130.0, 0.0, 0.7)) * sunshine;
    return vec4(mix(color, uGlare.rgb * 1.25, glint), body.a);
}
#endif

void main() {
    float distanceSquared = dot(vPosition.xyz, vPosition.xyz);
    float sunshine = Sunshine(distanceSquared);
    vec4 color = vec4(vShade.rgb + vSun * sunshine, vShade.a);
#ifdef LAMPS
    color.rgb += Lamplight();
#endif

#if defined(WATER)
    color = Water(color, distanceSquared, sunshine);
#elif defined(TEXTURED)
    vec4 texel = texture(uTexture, vUv);
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
    float glow = vGlow.a;
#else
    float glow = vGlow.a * mix(1.0 - texel.a, 1.0, uBlend.x);
    color.a *= mix(1.0, texel.a, uBlend.x);
#endif
    color.rgb = mix(color.rgb * texel.rgb, vMirror.rgb, vMirror.a);
    color.rgb = mix(color.rgb, vGlow.rgb * mix(vec3(1.0), texel.rgb, uBlend.z), glow);
#endif

    float covers = 1.0 - uBlend.y;
    color.rgb = mix(color.rgb, uHorizon.rgb * covers, Haze(distanceSquared) * vPosition.w);
    oColor = vec4(color.rgb, covers) * color.a;
}

#endif
