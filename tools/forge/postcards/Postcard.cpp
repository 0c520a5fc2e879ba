/*
 * Photographs a level's district from near the player's camera, in the light and fog of the
 * level's weather. Postcard first reads the weather into a Shot, then sets the view, and last
 * picks the chunks worth drawing, since InView needs the finished view.
 */
#include "postcards/Postcard.h"

#include "engine/core/Fields.h"
#include "engine/core/Files.h"

namespace forge {
namespace {

constexpr Size kPictureSize{690, 392};
constexpr float kFieldOfView = 42, kDepth = 100, kChunkRadius = 26;
constexpr Vec3 kAboveShoulder{0, 1.1F, 1.5F};
// From the game's light to the photographer's.
constexpr float kSunScale = 0.72F;

Document Read(const Path& file) { return Document::Parse(ReadFile(file), file.string()); }

Shot InWeather(int weather, const Path& resources) {
  const Document table = Read(resources / "DataAssets/Weather.json");
  const Document scene = Read(resources / fmt::format("Templates/Weather/{}.json", weather));
  // Weather numbers start at 1 while rows start at 0, so weather 3 reads row 2 and the template
  // 3.json.
  const Value row = table.Root().At("WeatherInfo").Items().at(weather - 1);
  const Value sky = scene.Root().At("Sky"), sun = scene.Root().At("children").At("Sun");
  const auto ambient = ReadAs<Color>(row.At("AmbientColor"));
  return {.size = kPictureSize,
          .lighting = {.sunDirection = Euler(ReadAs<Vec3>(sun.At("rotation"))) * kForward,
                       .sun = ReadAs<Color>(sun.At("Sun").At("color")),
                       .sunStrength = ReadAs<float>(sun.At("Sun").At("intensity")) * kSunScale,
                       .sky = Shade(ambient, 1.1F),
                       .ground = ambient,
                       .rim = kBlack,
                       .fog = ReadAs<Color>(row.At("FogColor")),
                       .fogStart = ReadAs<float>(row.At("FogStart")) * 2,
                       .fogEnd = ReadAs<float>(row.At("FogEnd"))},
          .top = ReadAs<Color>(sky.At("zenith")),
          .bottom = ReadAs<Color>(sky.At("horizon"))};
}

Node InView(const Node& district, const View& view) {
  const Vec3 forward = Direction(Flat(view.eye), Flat(view.target));
  Node scene;
  for (const Node& chunk : district.Find("Chunks").children) {
    // Pushing the offset 52 ahead keeps chunks whose centre is behind the camera but whose edge
    // may show. A chunk 20 straight behind counts as 32 ahead and stays; one 60 to the side is
    // seen at about 49 degrees and is dropped.
    const Vec3 offset = Flat(chunk.position - view.eye) + forward * kChunkRadius * 2.0F;
    if (Distance(chunk.position, view.eye) < kDepth + kChunkRadius && Angle(offset, forward) < kFieldOfView)
      scene.Add(chunk);
  }
  return scene;
}

}  // namespace

Image Postcard(const Sheet& sheet, const Node& district, const Path& resources) {
  Shot shot = InWeather(sheet.weather, resources);
  // The pitch is cut to 0.6 of the player's, the yaw is kept and any roll is dropped.
  const Quat heading = Euler(sheet.CameraAngles() * Vec3(0.6F, 1, 0));
  const Vec3 eye = sheet.CameraPosition() + heading * kAboveShoulder;
  shot.view = {.eye = eye, .target = eye + heading * kForward * 30.0F + kUp * 1.5F, .fov = kFieldOfView};
  return Photograph(InView(district, shot.view), shot);
}

}  // namespace forge
