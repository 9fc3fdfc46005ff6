// Grey and faded: the sprite's brightness in every channel; _Color's alpha fades it.
#pragma blend alpha
#pragma queue 3000

#include "SpriteVertex.inc"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey), c.a);
}
#endif
