// One triangle over the whole target, at the far plane.
out vec2 place;
#ifdef SKY
uniform mat4 toRay;
// The view's ray through this point, not yet of unit length. It is linear across the screen, so each pixel is given
// it by interpolation, and not by a matrix of its own.
out vec3 towards;
#endif

void main() {
  place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(place * 2.0 - 1.0, 1.0, 1.0);
#ifdef SKY
  towards = (toRay * vec4(gl_Position.xy, 1.0, 0.0)).xyz;
#endif
}
