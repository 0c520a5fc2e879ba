/*
 * Switches a level to one of its prepared weathers. The index picks an object in weathers and the
 * table row of the same number, so both lists must keep the same order. The row goes to the
 * renderer's atmosphere, and rain is handled separately.
 */
#include "game/level/scenery/WeatherMgr.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "game/combat/player/Player.h"
#include "game/foundation/tables/Tables.h"

namespace game {
namespace {

constexpr int kRain = 1;

void SetAir(const WeatherInfo& weather) {
  Atmosphere& air = Renderer::Get().atmosphere;
  air.ambient = weather.AmbientColor;
  air.fog = weather.HasFog;
  if (!air.fog) return;
  air.fogColor = weather.FogColor;
  air.fogStart = weather.FogStart;
  air.fogEnd = weather.FogEnd;
}

}  // namespace

REGISTER_COMPONENT(WeatherMgr);

void WeatherMgr::Describe(Fields& fields) {
  fields("weathers", weathers)("ParticleLight", ParticleLight).Required("RainPar", RainPar);
}

void WeatherMgr::InitLevel(int weatherIndex) {
  const auto& weatherInfos = Tables().weatherAssets.WeatherInfo;
  // Indices count from 1 up to the shorter list: with 4 objects and 3 rows, 3 is the last.
  if (weatherIndex < 1 || weatherIndex > int(std::min(weathers.size(), weatherInfos.size()))) {
    Fail("there is no weather {}: {} holds {} and {} {}", weatherIndex, Owner().Where("/WeatherMgr/weathers"),
         weathers.size(), "DataAssets/Weather.json", weatherInfos.size());
  }
  for (int index = 1; const auto& weather : weathers) weather->SetActive(index++ == weatherIndex);
  SetAir(weatherInfos[weatherIndex - 1]);
  // Ends the rain of an earlier level; for a rainy one, the effect is moved before it is switched
  // on.
  RainPar->SetActive(false);
  if (weatherIndex != kRain) return;
  RainPar->Owner().SetPosition(Player::Ins() ? Flat(Player::Ins()->Position()) : kZero);
  RainPar->SetActive(true);
}

void WeatherMgr::SetSunLight(float shadowStrength) {
  // Covers the inactive weathers too, and each must have a Sun in its tree.
  for (const auto& weather : weathers) weather->GetInTree<Sun>()->shadowStrength = shadowStrength;
}

}  // namespace game
