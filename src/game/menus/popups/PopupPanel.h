#pragma once

#include <vector>

#include "engine/ui/Ui.h"
#include "game/foundation/Types.h"

namespace game {

struct PopupItem {
  void Describe(Fields& fields) { fields.Required("popupType", popupType).Required("item", item); }

  PopupType popupType{};
  Ref<Object> item;  // its picture and texts
};

// A window that points the player to one offer.
class PopupPanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnClipEvent(std::string_view name) override;

  void Init(PopupType pt);
  // This kind is not offered again in this run.
  void Complete();
  void HideEvent();

 private:
  void OnCreate() override;
  void Close();
  void Enter();

  std::vector<PopupItem> popupItems;
  Ref<Button> closeBtn;
  Ref<Button> enterBtn;
  PopupType popupType{};
};

// Gives the Text on its object the key balance each time it is shown.
class PopupKeyCount final : public Component {
  void OnEnable() override;
};

}  // namespace game
