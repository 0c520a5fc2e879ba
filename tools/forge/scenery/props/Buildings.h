#pragma once

#include "scenery/site/Site.h"

// A building's site is the middle of its front wall, from where it reaches back along +Z.
namespace forge {

inline constexpr float kStorey = 3;

// A gable faces the front; eaves run along it.
enum class Roof { Flat, Gable, Stepped, Eaves, Hip };

struct Design {
  float Height() const { return float(storeys) * kStorey; }

  float width = 9, depth = 8;
  int storeys = 2;
  Paint wall = kBrick;
  Roof roof = Roof::Flat;
  Paint roofing = kSlates;
  float pitch = 0.7F;  // rise over run
  Paint trim = kChalk;
  Motif window = Motif::Sash;
  Motif door = Motif::Door;
  std::string_view shop;  // its sign; the ground floor is then a shop front
  Paint awning = kRed;
  bool terraced = false;  // no windows low in the side walls
};

void Building(Site s, const Design& design);
// Centred on the site, with the ridge along Z.
void PitchedRoof(Site s, Vec2 span, float rise, const Design& design);
void Awning(Site s, float width, Paint cloth);
void Window(Site s, Vec3 centre, Motif style);

void House(Site s, float width);
void Bungalow(Site s, float width);
void Garage(Site s, float width);
void Store(Site s, float width, std::string_view sign = {});
void Townhouse(Site s, float width, std::string_view sign = {});
void Warehouse(Site s, float width, std::string_view sign = {});
void Shed(Site s, float width, Paint wall);
void Barrack(Site s, float width);
void Highrise(Site s, float width);

// Rows that fill a stretch. The signs go to the buildings in turn; an empty one makes a dwelling.
using Signs = std::initializer_list<std::string_view>;
void Houses(Stretch row);
void Stores(Stretch row, Signs signs = {});
void Townhouses(Stretch row, Signs signs = {});
void Warehouses(Stretch row, Signs signs = {});

}  // namespace forge
