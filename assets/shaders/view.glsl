// What every shader knows about the picture being drawn; ViewBlock.h fills it. Positions count from the eye, and
// colours are mixed as the screen shows them.
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform ViewBlock {
    mat4 uClip;
    mat4 uSceneryShadow;  // To the texture space of each shadow map.
    mat4 uMovingShadow;
    vec4 uEye;       // World position; w: seconds.
    vec4 uToSun;
    vec4 uSunlight;  // White, facing the sun.
    vec4 uShade;     // White, facing up, out of the sun.
    vec4 uBounce;    // White, facing down.
    vec4 uZenith;
    vec4 uHorizon;
    vec4 uGlare;     // The sky around the sun; a: strength.
    vec4 uAir;       // x: 1 / haze distance squared; y: 1 in thick fog.
    vec4 uShadow;    // x: 1 / range squared; y: metres that a lookup is lifted; z, w: a texel of each map.
    vec4 uLampX;     // Four lamps side by side.
    vec4 uLampY;
    vec4 uLampZ;
    vec4 uLampReach;  // 1 / range squared.
    mat4 uLampColors;
};

// The share of a colour that is lost in the air.
float Haze(float distanceSquared) {
    float depth = distanceSquared * uAir.x;
    return depth / (depth + 1.0);
}

// The sky at a height from 0, the horizon, to 1.
vec3 SkyGradient(float height) {
    float low = 1.0 - clamp(height, 0.0, 1.0);
    low *= low;
    return mix(uZenith.rgb, uHorizon.rgb, low * low);
}
