// A transparent sprite with a line around its shape, that can also flash. Only outlined sprites
// draw with it: the line's eight extra texture reads are paid on every pixel, even with a width of
// 0 (a software rasteriser runs both sides of the branch), so sprites that only flash use
// SpriteEffect.
//   _FlashColor, _FlashAmount: mixes the sprite's colour toward the flash colour (0: none,
//     1: fully the flash colour), keeping its shape.
//   _OutlineSize, _OutlineColor: draws a line of that many texels around the sprite's shape.
//     The line lies inside the sprite's rectangle, so outlined art keeps a transparent margin
//     at least that wide; 0 draws no line.
#pragma blend alpha
#pragma queue 3000
#pragma default _FlashColor 1 1 1 1
#pragma default _FlashAmount 0
#pragma per-vertex _FlashAmount
#pragma default _OutlineSize 0
#pragma default _OutlineColor 1 1 1 1

#include "SpriteVertex.inc"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _OutlineSize;
uniform vec4 _OutlineColor;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
#include "SpriteFlash.inc"
#include "Around.inc"

void main() {
    vec4 c = Flash(texture(_MainTex, v_uv) * v_color);
    if (_OutlineSize > 0.0) {
        float lineAlpha = Around(v_uv, _MainTex_TexelSize.xy * _OutlineSize).a * _OutlineColor.a * v_color.a;
        vec4 line = vec4(_OutlineColor.rgb * lineAlpha, lineAlpha);
        c = c + line * (1.0 - c.a);  // the sprite over its outline
    }
    fragColor = c;
}
#endif
