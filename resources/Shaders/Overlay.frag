uniform sampler2D picture;
uniform vec4 style;

in vec2 texturePoint;
in vec4 paint;
out vec4 result;

void main() {
  vec4 texel = texture(picture, texturePoint);
  // A camera's picture has its alpha multiplied in already.
  vec4 color = vec4(texel.rgb * max(texel.a, style.z), texel.a) * paint;
  result = vec4(mix(color.rgb, vec3(Luma(color.rgb)), style.y), color.a);
}
