uniform sampler2D picture;
uniform float covers;  // 0 adds its light to what is behind

in vec4 inSun;
in vec4 mapPoint;
in vec2 texturePoint;
out vec4 result;

void main() {
  vec4 texel = texture(picture, texturePoint);
  result = vec4(texel.rgb * inSun.rgb, covers) * (texel.a * mapPoint.w * (1.0 - Saturate(inSun.w)));
}
