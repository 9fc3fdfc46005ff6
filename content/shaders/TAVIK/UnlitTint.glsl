// Tinted: the sprite's brightness in _Color's hue, so that even white art takes the tint fully;
// _Color's alpha fades it.
#pragma blend alpha
#pragma queue 3000

#define SPRITE_UNTINTED
#include "SpriteVertex.inc"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(grey * _Color.rgb * _Color.a, c.a * _Color.a);
}
#endif
