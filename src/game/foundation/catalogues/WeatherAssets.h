/*
 * Binds the list of weathers, each with its fog and ambient colour, to the data's field names.
 */
#pragma once

#include "engine/core/Fields.h"
#include "game/foundation/Types.h"

namespace game {

struct WeatherInfo {
  void Describe(Fields& fields) {
    fields("ID", ID)("HasFog", HasFog)("FogColor", FogColor)("FogStart", FogStart)("FogEnd", FogEnd);
    fields("AmbientColor", AmbientColor);
  }

  std::string ID;
  bool HasFog = false;
  Color FogColor;
  float FogStart = 0;
  float FogEnd = 0;
  Color AmbientColor;
};

struct WeatherAssets {
  void Describe(Fields& fields) { fields.Required("WeatherInfo", WeatherInfo); }

  // Inside this struct the member hides the type of the same name, hence the game:: before it.
  std::vector<game::WeatherInfo> WeatherInfo;  // weather N is element N - 1
};

}  // namespace game
