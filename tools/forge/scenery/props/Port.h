#pragma once

#include "scenery/site/Site.h"

// The furniture of the harbour, sited by its middle.
namespace forge {

// Six metres along Z.
inline constexpr Vec3 kContainer{2.44F, 2.6F, 6};
void Containers(Site s, int stacked);
// Side by side along the line, one to three high.
void ContainerRow(Stretch line, int highest = 3);
// Straddles 12 m, with its boom towards +Z.
void QuayCrane(Site s, Paint paint);
void JibCrane(Site s);
// A beam on two legs, across X.
void Gantry(Site s, float span, float height, Paint paint);
void StorageTank(Site s, float radius, float height);
void Smokestack(Site s, float height);
void PipeBridge(Stretch line);
void Lighthouse(Site s);
// A raised floor from which zombies jump down.
void LoadingDock(Site s, float width, std::string_view name);
void Lifebuoy(Site s);
void Buoy(Site s);
void CableReel(Site s);
void FishBoxes(Site s);
// Bollards and fenders along the water, which is on the line's front side.
void QuayEdge(Stretch line);
// Floods the far end of the lot. Neighbours along the shore must all do so.
void Sea(Site s);

}  // namespace forge
