// The sprite times _Color: its red, green and blue set the brightness, its alpha the fade; the
// same picture as the plain sprite shader, which it shares.
#include "Sprite.glsl"
