#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/foundation/Types.h"

namespace game {

// Lays the images below it as straight lines from each level point to the next.
class LinkLine final : public Component {
 public:
  void Describe(Fields& fields) override { fields("LineSps", LineSps)("LevelPoints", LevelPoints); }

  void SetLine();
  void SetLineSp(int completeCount);

 private:
  void OnCreate() override { lines = Owner().FindAllInTree<Image>(Search::All); }
  void Start() override { SetLine(); }

  std::vector<Sprite> LineSps;  // not completed, completed
  std::vector<Ref<Object>> LevelPoints;
  std::vector<Ref<Image>> lines;
};

}  // namespace game
