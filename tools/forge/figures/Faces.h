#pragma once

#include "figures/Figure.h"

// Faces, hair and headgear.
namespace forge {

struct FaceLook {
  Color brows;
  Color iris = Hex(0x4a3424);
  std::optional<Color> lips;  // painted
  float frown = 0.003F;       // how much higher the outer end of a brow is
  float browWeight = 0.0045F;
  float nose = 1;
};
void AddFace(Figure& figure, const FaceLook& look);

struct SnarlLook {
  Color eyes = Hex(0xffe86a);
  float gape = 1, mouthWidth = 1;
  float sneer = 0;  // how much higher the right corner of the mouth is
  float glare = 1;  // the slant of the eyes; below 0 they look mournful
  bool oneEyed = false;
};
// A zombie's head, and the stump that shows once it is gone.
void AddSnarl(Figure& figure, const SnarlLook& look = {});

// Heights at which it starts on the forehead and on the nape.
Mesh Hair(const Figure& figure, Color color, float lift = 0.01F, float fringe = 1.748F, float nape = 1.61F);
// Falls to the shoulders.
Mesh LongHair(const Figure& figure, Color color);
// A pointed strand that grows at (degrees, height) and ends `sweep` away.
Mesh Lock(const Figure& figure, Color color, Vec2 root, Vec3 sweep, float thickness = 0.026F);
Mesh Beard(const Figure& figure, Color color, float lift);
Mesh Moustache(const Figure& figure, Color color, float lift);
Mesh Sunglasses(const Figure& figure, Color lenses);

// Covers the head above the two heights.
Mesh Crown(const Figure& figure, Color color, float lift, float front = 1.728F, float back = 1.69F);
Mesh PeakedCap(const Figure& figure, Color crown, Color peak);
Mesh BrimmedHat(const Figure& figure, Color felt, Color band);
Mesh HardHat(const Figure& figure, Color color);
Mesh CombatHelmet(const Figure& figure, Color color);

}  // namespace forge
