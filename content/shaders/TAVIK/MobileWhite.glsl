// White: the sprite's shape filled with white; _Color's alpha fades it.
#pragma blend alpha
#pragma queue 3000

#include "SpriteVertex.inc"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    float a = texture(_MainTex, v_uv).a * v_color.a;
    fragColor = vec4(vec3(a), a);
}
#endif
