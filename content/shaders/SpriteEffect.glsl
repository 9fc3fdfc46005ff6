// A transparent sprite that can flash.
//   _FlashColor, _FlashAmount: mixes the sprite's colour toward the flash colour (0: none,
//     1: fully the flash colour), keeping its shape.
#pragma blend alpha
#pragma queue 3000
#pragma default _FlashColor 1 1 1 1
#pragma default _FlashAmount 0

#ifdef VERTEX
uniform mat4 u_viewProjection;
uniform vec4 _Color;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color * vec4(_Color.rgb * _Color.a, _Color.a);
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _FlashColor;
uniform float _FlashAmount;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    // Flash: premultiplied, so the flash colour is scaled by the sprite's own coverage.
    float amount = clamp(_FlashAmount, 0.0, 1.0);
    c.rgb = mix(c.rgb, _FlashColor.rgb * c.a, amount * _FlashColor.a);

    fragColor = c;
}
#endif
