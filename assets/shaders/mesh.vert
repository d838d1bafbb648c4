// Places, skins and lights a mesh. Switches: SKINNED, TEXTURED, CUTOUT, WATER, SHADOWED, MOVING_SHADOWS, LAMPS, DEPTH.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aTraits;  // Glow, gloss, palette entry and the second bone's weight, from 0 to 255.
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec2 aBones;
layout(location = 6) in vec4 aRow0;
layout(location = 7) in vec4 aRow1;
layout(location = 8) in vec4 aRow2;
layout(location = 9) in vec4 aInstance;  // What normals are scaled by; w: opacity.

uniform vec4 uPalette[16];
uniform vec4 uColor;
uniform vec4 uGlow;     // a: emission.
uniform vec4 uSurface;  // x: 1 when lit; y: the most haze; z: 1 when celestial; w: 1 when the colour's alpha counts.
uniform vec3 uMapping;  // The texture's offset; z: 1 when it glows in its own colour.

#ifdef SKINNED
uniform vec4 uBones[MAX_BONES * 3];
#endif

#ifdef TEXTURED
out vec2 vUv;
#endif

#ifndef DEPTH
out vec4 vShade;     // The colour out of the sun, and the opacity.
out vec3 vSun;       // What the sun adds to it.
out vec4 vPosition;  // w: the most haze.
#ifdef TEXTURED
out vec4 vGlow;    // a: how far it takes over.
out vec4 vMirror;  // Likewise.
#endif
#ifdef SHADOWED
out vec3 vSceneryShadow;
#endif
#ifdef MOVING_SHADOWS
out vec3 vMovingShadow;
#endif
#ifdef LAMPS
out vec3 vAlbedo;
out vec4 vLampHeights;  // Of each lamp over the surface: unlike an angle, that interpolates over a large face.
#endif

void Light(vec3 position, vec3 normal, vec4 albedo) {
    vec3 ray = normalize(position);
    float facing = dot(normal, uToSun.xyz);

    // Walls out of the sun differ a little by where they face, or a shaded corner would have no edge.
    vec3 ambient = mix(uBounce.rgb, uShade.rgb, 0.62 + 0.38 * normal.y);
    ambient *= 1.0 + 0.07 * dot(normal.xz, vec2(uToSun.z, -uToSun.x) + uToSun.xz);
    float direct = clamp(facing, 0.0, 1.0);
    direct *= 1.8 - 0.8 * direct;
    vec3 shade = albedo.rgb * mix(vec3(1.0), ambient, uSurface.x);
    vec3 sun = albedo.rgb * max(uSunlight.rgb - ambient, 0.0) * (direct * uSurface.x);

    float gloss = aTraits.y / 255.0;
    vec3 mirrored = reflect(ray, normal);
    float grazing = 1.0 - abs(dot(ray, normal));
    vec3 surroundings = mix(uBounce.rgb * 0.6, SkyGradient(mirrored.y), smoothstep(-0.35, 0.1, mirrored.y));
    vec4 mirror = vec4(surroundings, gloss * (0.16 + 0.55 * grazing * grazing * grazing));
    float glint = max(dot(mirrored, uToSun.xyz), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    sun += uSunlight.rgb * (glint * glint * gloss * 0.5 * step(0.0, facing));

    vec4 glow = vec4(mix(uGlow.rgb, albedo.rgb, uMapping.z), clamp(aTraits.x / 255.0 * uGlow.a, 0.0, 1.0));
#ifdef TEXTURED
    vGlow = glow;
    vMirror = mirror;
#else
    shade = mix(mix(shade, mirror.rgb, mirror.a), glow.rgb, glow.a);
    sun *= (1.0 - 0.5 * mirror.a) * (1.0 - glow.a);
#endif
    vShade = vec4(shade, mix(1.0, albedo.a, uSurface.w) * aInstance.w);
    vSun = sun;
}
#endif

void main() {
#ifdef SKINNED
    ivec2 bones = ivec2(aBones) * 3;
    float second = aTraits.w / 255.0;
    mat3x4 model = mat3x4(mix(uBones[bones.x], uBones[bones.y], second),
                          mix(uBones[bones.x + 1], uBones[bones.y + 1], second),
                          mix(uBones[bones.x + 2], uBones[bones.y + 2], second));
#else
    mat3x4 model = mat3x4(aRow0, aRow1, aRow2);
#endif
    vec3 position = vec4(aPosition, 1.0) * model;
    vec4 paint = uPalette[int(aTraits.z)];

    gl_Position = uClip * vec4(position, 1.0);
    gl_Position.z = mix(gl_Position.z, gl_Position.w * 0.999999, uSurface.z);
#ifdef WATER
    gl_Position.z = min(gl_Position.z, gl_Position.w * 0.999997);  // The sea goes on beyond the far plane.
#endif
    if (paint.a == 0.0) gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
#ifdef TEXTURED
    vUv = aUv + uMapping.xy;
#endif

#ifndef DEPTH
    vec3 normal = normalize(vec4(aNormal * aInstance.xyz, 0.0) * model + vec3(0.0, 1e-9, 0.0));
    vec4 albedo = aColor * paint * uColor;
    Light(position, normal, albedo);
    vPosition = vec4(position, uSurface.y);
#ifdef SHADOWED
    vSceneryShadow = (uSceneryShadow * vec4(position + normal * uShadow.y, 1.0)).xyz;
#endif
#ifdef MOVING_SHADOWS
    vMovingShadow = (uMovingShadow * vec4(position + normal * 0.05, 1.0)).xyz;
#endif
#ifdef LAMPS
    vAlbedo = mix(albedo.rgb, vec3(1.0), 0.2);
    vLampHeights = (uLampX - position.x) * normal.x + (uLampY - position.y) * normal.y + (uLampZ - position.z) * normal.z;
#endif
#endif
}
