// Unlit and opaque: the texture tinted by the vertex colour and the material's _Color, put in
// place of what is under it. For pictures without a clear pixel, such as the backdrop: they look
// as they would through the transparent sprite shader, and the pixels under them are not read.
// Along the picture's outer edge, where filtering mixes in the clear padding of its atlas, the
// colour is taken at full strength, so that an edge that shows (a screen taller than the
// picture) ends in the picture's own colour rather than in a dark seam.
#pragma blend opaque
#pragma queue 3000

#include "SpriteVertex.inc"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    fragColor = vec4(c.rgb / max(c.a, 1.0 / 255.0), 1.0);
}
#endif
