// The dome behind everything. Below the horizon the picture keeps the colour that it was cleared to.
layout(location = 0) in vec3 aDirection;

out vec3 vColor;

void main() {
    float toSun = max(dot(aDirection, uToSun.xyz) * 0.5 + 0.5, 0.0);
    float glare = (0.55 * pow(toSun, 6.0) + 0.45 * pow(toSun, 40.0)) * smoothstep(0.0, 0.07, aDirection.y);
    vec3 sky = mix(SkyGradient(aDirection.y), uGlare.rgb, glare * uGlare.a * (1.0 - 0.6 * aDirection.y));
    vColor = mix(sky, uHorizon.rgb, uAir.y * (1.0 - 0.5 * aDirection.y));
    gl_Position = uClip * vec4(aDirection * 100.0, 1.0);
    gl_Position.z = gl_Position.w * 0.999999;
}
