layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec4 style;  // x: 0 to add its light; y: 1 if the weather lights it

out vec2 texturePoint;
out vec4 paint;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  texturePoint = uv;
  vec3 light = mix(vec3(1.0), sqrt(min(skyLight.rgb + sunLight.rgb * 0.55, 1.0)), style.y);
  float fog = Saturate(FogAt(position));
  paint = vec4(mix(color.rgb * light, fogColor.rgb, fog * style.x * 0.7), style.x) * (color.a * (1.0 - 0.6 * fog));
}
