/*
 * Bakes the clip families into one model per kind of character and writes each as a .glb under
 * Clips. The families given to WriteClips are flattened in order into a single list of animations.
 */
#include "clips/Repertoire.h"

namespace forge {
namespace {

void WriteClips(const Path& folder, const std::string& name, const std::vector<Clips>& families) {
  std::vector<Animation> animations;
  for (const Clips& family : families) {
    for (const Clip& clip : family) animations.push_back(Bake(clip));
  }
  // The model holds just the skeleton's nodes, which the animations move.
  Node model{name};
  model.Add(SkeletonNodes());
  WriteModel(folder / "Clips" / (name + ".glb"), model, animations);
}

void MakeClips(const Path& folder) {
  WriteClips(folder, "Player", {GunClips(), PropClips()});
  WriteClips(folder, "Pistol", {PistolClips()});
  WriteClips(folder, "Showcase", {ShowcaseClips()});
  WriteClips(folder, "Zombie", {ZombieGaitClips(), ZombieActionClips(), ZombieEntranceClips(), BruteClips()});
  WriteClips(folder, "People", {PeopleClips()});
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) { return forge::RunWorkshop(argc, argv, forge::MakeClips); }
