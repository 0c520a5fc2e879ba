#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/foundation/Types.h"

namespace engine {
class Collider;
class Image;
}  // namespace engine

namespace game {

class OnCollsionEvent;
class Zombie;

// A wall that zombies have to beat down. The component removes itself when it falls.
class Barrier final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnHit();

  int wallHP = 10;  // strikes

 private:
  void Start() override;
  void Update() override;
  void OnTouch(Collider& other);
  void BreakOff(OnCollsionEvent& part) const;
  void HalveColliders() const;
  void Animate(std::string_view state) const;

  Ref<Object> canvas;
  Ref<Image> hpValue;
  Ref<OnCollsionEvent> child1;  // falls at half strength
  Ref<OnCollsionEvent> child2;
  TemplateName breakEffect;
  int maxHP = 0;
  std::vector<Ref<Zombie>> zombieList;
};

}  // namespace game
