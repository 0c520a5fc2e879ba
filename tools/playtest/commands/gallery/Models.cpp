/*
 * Sets up figures, animation clips, weapons, effects and weathers before a camera and takes a
 * picture of each. The first four stand in a row on a Sheet, which owns a stage object with the
 * camera and the subjects below it and destroys it at the end of its scope. The picture must
 * therefore be taken while the sheet is alive, and a sheet is gone before the next one is built.
 * Weathers are seen in the town instead, through an eye that is destroyed with each sky.
 */
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/foundation/kits/CommonKit.h"
#include "game/foundation/tables/Tables.h"
#include "playtest/commands/gallery/Gallery.h"

namespace playtest {
namespace {

// One picture of things side by side before a studio camera, which goes with them.
class Sheet {
 public:
  Sheet(int count, float spacing, float height) : count(count), spacing(spacing) {
    // The camera backs away as the row gets wider: three subjects 1.3 apart give 1.8 * 1.3 * 3 =
    // 7.02.
    const float distance = 1.8F * spacing * float(count);
    camera = Instantiate(Document::Parse(R"({"Camera": {"fieldOfView": 18, "studio": true, "background": "Color",
                                            "backgroundColor": "#39424F"}})",
                                         "the sheet"),
                         "Camera", stage)
                 ->Get<Camera>();
    camera->Owner().SetPosition({0, height + distance / 10, -distance});
    camera->Owner().LookAt({0, height, 0});
  }
  // A copy would destroy the same stage a second time.
  Sheet(const Sheet&) = delete;
  ~Sheet() { stage->Destroy(); }

  Object& Add(const Json& node, float yaw) {
    const Ref<Object> stand = NewObject("Stand", stage);
    // Centres the row on 0: three subjects 1.3 apart stand at -1.3, 0 and 1.3. The count given to
    // the constructor must match the number of calls, or the row is off centre.
    stand->SetLocal({(float(placed++) - float(count - 1) / 2) * spacing, 0, 0}, Euler(0, yaw, 0), kOne);
    return *Instantiate(Document(node, "the sheet"), "Subject", stand);
  }

  Ref<Object> stage = NewObject("Sheet");
  Ref<Camera> camera;

 private:
  int count;
  float spacing;
  int placed = 0;
};

void Figures(Album& album) {
  for (const std::string& figure : ListAssets("Models/Figures", ".glb")) {
    Sheet sheet(3, 1.3F, 0.95F);
    for (const float yaw : {180.0F, 100.0F, 20.0F}) sheet.Add({{"model", "Figures/" + figure}}, yaw);
    album.Look("figure-" + figure, 0.05F);
  }
}

void Clips(Album& album) {
  constexpr int kFrames = 6;
  constexpr const char* kCast[][3] = {{"Rifle", "John", "m416"},
                                      {"Shotgun", "Blake", "benelli"},
                                      {"Sniper", "Hawkins", "kar98k"},
                                      {"Prop", "Carter", ""},
                                      {"Showcase", "Alice", "mp5"},
                                      {"Zombie", "10001", ""},
                                      {"BigZombie", "20004", ""},
                                      {"Boss", "30001", ""},
                                      {"Civilian", "Civilian1", ""},
                                      {"RifleAlly", "AllyRifle", "m416"},
                                      {"PistolAlly", "AllyPistol", "pistol"}};
  for (const auto& [controller, figure, gun] : kCast) {
    Json node{{"model", fmt::format("Figures/{}", figure)}, {"Animator", {{"controller", controller}}}};
    // Each missing level of the node is created on the way. With an empty name the node stays
    // without a gun.
    if (*gun != '\0') node["at"]["RightHold"]["children"]["Gun"]["model"] = fmt::format("Weapons/{}", gun);
    const Document states = Document::FromAsset(fmt::format("Controllers/{}.json", controller));
    for (const auto& [state, details] : states.Root().At("layers").Items().front().At("states").Members()) {
      Sheet sheet(kFrames, 1.3F, 1);
      for (int frame = 0; frame < kFrames; ++frame) {
        Animator& animator = *sheet.Add(node, 115).Get<Animator>();
        // At speed 0 the pose stays where PlayFrom puts it, also while Look waits. The six copies
        // show 0, 1/6 and so on up to 5/6 of the clip.
        animator.speed = 0;
        animator.PlayFrom(state, float(frame) / kFrames);
      }
      album.Look(fmt::format("clip-{}-{}", controller, state), 0.05F);
    }
  }
}

void Weapons(Album& album) {
  for (const ArsenalInfo& weapon : Tables().arsenalAssets.arsenalInfos) {
    const bool isProp = weapon.Kind() == ArsenalType::Goods;
    // A weapon with a single skin is framed as if there were two, which puts the camera 4.5 away
    // instead of 2.25.
    Sheet sheet(std::max(2, int(weapon.skinIds.size())), 1.25F, isProp ? 0.3F : 0);
    for (const std::string& skin : weapon.skinIds) {
      Object& model = sheet.Add({{"model", (isProp ? "Props/" : "Weapons/") + weapon.resName}}, 80);
      // An empty skin name leaves the model with its own materials.
      if (!skin.empty()) CommonKit::SetWeaponSkin(model.FindAllInTree<MeshRenderer>(), skin);
    }
    album.Look("weapon-" + weapon.id, 0.05F);
  }
}

// Each a little younger than the one to its left.
void Effects(Album& album) {
  for (const std::string& effect : ListAssets("Templates/Effects", ".json")) {
    Sheet sheet(3, 4, 1);
    // The waits add up for those already placed: at the picture the first effect is 0.48 seconds
    // old, the second 0.18 and the third 0.03. Look must not wait any longer, or the short ones
    // could be over.
    for (const float seconds : {0.3F, 0.15F, 0.03F}) {
      sheet.Add({{"template", "Effects/" + effect}, {"position", {0, 1, 0}}}, 90);
      album.session.Wait(seconds);
    }
    album.Look("effect-" + effect, 0);
  }
}

void Weathers(Album& album) {
  // Nothing here takes the town away again, so this group has to come after those that use a
  // sheet.
  Instantiate("Town");
  const auto& [place, angles] = Tables().dataAssetsManager2.levelCfgs.front().CameraPosAndRot;
  // The templates are numbered from 1 in the order of the table, so the number rises with each
  // entry, after its last use in the picture's name.
  for (int number = 1; const WeatherInfo& weather : Tables().weatherAssets.WeatherInfo) {
    const Ref<Object> sky = Instantiate(fmt::format("Weather/{}", number));
    Renderer::Get().atmosphere = {weather.HasFog, weather.FogColor, weather.FogStart, weather.FogEnd,
                                  weather.AmbientColor};
    // Hangs below the sky, so that destroying the sky removes this camera before the next weather
    // brings its own.
    const Ref<Object> eye = NewObject("Eye", sky);
    eye->SetLocal(place + kUp * 1.5F, Euler(angles), kOne);
    eye->Add<Camera>()->fieldOfView = 42;
    album.Look(fmt::format("weather-{}", number++), 0.05F);
    sky->Destroy();
  }
}

}  // namespace

void PictureModels(Album& album) {
  if (album.session.settings.pictures.empty()) return;
  album.session.PrepareSave([] { *CommonKit::goldMat = {.tint = Color::Hex(0xFFC83C), .shine = 1, .metal = 1}; });
  for (const auto group : {Figures, Clips, Weapons, Effects, Weathers}) group(album);
}

}  // namespace playtest
