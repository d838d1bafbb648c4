// Sprites, glares, particles and trails.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aAdditive;

out vec2 vUv;
out vec4 vColor;

void main() {
    float covers = 1.0 - aAdditive;
    vec3 color = mix(aColor.rgb, uHorizon.rgb * covers, Haze(dot(aPosition, aPosition)));
    vColor = vec4(color, covers) * aColor.a;
    vUv = aUv;
    gl_Position = uClip * vec4(aPosition, 1.0);
}
