// Tinted: the sprite's brightness in _Color's hue, so that even white art takes the tint fully;
// _Color's alpha fades it.
#pragma blend alpha
#pragma queue 3000

#ifdef VERTEX
uniform mat4 u_viewProjection;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
#endif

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
