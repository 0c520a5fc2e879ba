uniform sampler2D picture;

in vec2 texturePoint;
in vec4 paint;
out vec4 result;

void main() {
  vec4 texel = texture(picture, texturePoint);
  result = vec4(texel.rgb, 1.0) * texel.a * paint;
}
