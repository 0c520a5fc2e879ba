#pragma once

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

struct ZombieCharacter;

// Introduces a kind of zombie while the level is paused. It is made for one showing.
class UnlockZombiePanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(const ZombieCharacter& zombieCharacter, const std::string& zombieID, Vec3 transformInfo);

 private:
  void OnDestroy() override;
  void Close();

  Ref<Text> ZombieName;
  Ref<Text> DescriptionTxt;
  Ref<Button> CloseBtn;
  Ref<Picture> ZombieImg;
  Ref<Object> zombieCamera;
};

}  // namespace game
