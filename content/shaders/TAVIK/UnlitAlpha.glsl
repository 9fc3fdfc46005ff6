// The sprite times _Color: its red, green and blue set the brightness, its alpha the fade.
#pragma blend alpha
#pragma queue 3000

#include "SpriteVertex.inc"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color;
}
#endif
