// Unlit, transparent, grey: the texture's luminance tinted by the vertex colour's alpha.
// Greys out a disabled or locked picture without a second set of art.
#pragma blend alpha
#pragma queue 3000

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
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey), c.a) * v_color.a;
}
#endif
