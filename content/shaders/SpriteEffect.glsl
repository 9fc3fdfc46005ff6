// A transparent sprite that can flash.
//   _FlashColor, _FlashAmount: mixes the sprite's colour toward the flash colour (0: none,
//     1: fully the flash colour), keeping its shape.
#pragma blend alpha
#pragma queue 3000
#pragma default _FlashColor 1 1 1 1
#pragma default _FlashAmount 0
#pragma per-vertex _FlashAmount

#include "SpriteVertex.inc"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _FlashColor;
in vec2 v_uv;
in vec4 v_color;
flat in float v_value;  // _FlashAmount
out vec4 fragColor;

void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    // Flash: premultiplied, so the flash colour is scaled by the sprite's own coverage.
    float amount = clamp(v_value, 0.0, 1.0);
    c.rgb = mix(c.rgb, _FlashColor.rgb * c.a, amount * _FlashColor.a);

    fragColor = c;
}
#endif
