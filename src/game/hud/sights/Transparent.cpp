/*
 * Copies the alpha of the TransparentControl found upwards onto this object's image and text at
 * every update.
 */
#include "game/hud/sights/Transparent.h"

#include "engine/ui/Ui.h"

namespace game {

REGISTER_COMPONENT(TransparentControl);
REGISTER_COMPONENT(Transparent);

void Transparent::Update() {
  if (!tc) return;
  if (const Ref<Image> image = Find<Image>()) image->color.a = tc->TransparentValue;
  if (const Ref<Text> text = Find<Text>()) text->color.a = tc->TransparentValue;
}

}  // namespace game
