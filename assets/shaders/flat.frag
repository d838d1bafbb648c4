// An unlit colour times a picture. Colours come in and go out multiplied by their opacity.
uniform sampler2D uTexture;
uniform float uPremultiplied;  // 1 for what a camera has drawn.

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    oColor = vColor * vec4(texel.rgb * max(texel.a, uPremultiplied), texel.a);
#else
    oColor = vColor;
#endif
}
