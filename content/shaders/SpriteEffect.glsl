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
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
#include "SpriteFlash.inc"

void main() {
    fragColor = Flash(texture(_MainTex, v_uv) * v_color);
}
#endif
