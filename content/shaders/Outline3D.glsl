// Turns silhouettes into outlines: _MainTex holds the silhouettes of the outlined objects (their
// coverage in the red channel, black elsewhere); each pixel outside a silhouette but within
// _OutlineSize pixels of one takes _OutlineColor, every other pixel stays transparent, so that
// laid over a camera's image only the outlines show.
#pragma blend alpha
#pragma queue 3000
#pragma default _OutlineColor 1 0.85 0.1 1
#pragma default _OutlineSize 3

#include "SpriteVertex.inc"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _OutlineColor;
uniform float _OutlineSize;
in vec2 v_uv;
out vec4 fragColor;
#include "Around.inc"

void main() {
    float inside = texture(_MainTex, v_uv).r;
    float around = Around(v_uv, _MainTex_TexelSize.xy * _OutlineSize).r;
    float a = clamp(around - inside, 0.0, 1.0) * _OutlineColor.a;
    fragColor = vec4(_OutlineColor.rgb * a, a);
}
#endif
