#pragma once

#include <map>

#include "engine/core/PerRun.h"
#include "engine/scene/World.h"
#include "game/foundation/Types.h"

namespace game {

// Shows a panel by its class. It is made once, under the heads-up display, and then only hidden and shown.
class PanelKit {
 public:
  template <class T>
  static Ref<T> Show() {
    return Show(TypeName(typeid(T))).template Get<T>();
  }

  // Empty before its first showing.
  template <class T>
  static Ref<T> GetPanel() {
    const Ref<Object> panel = (*mPanelDict)[TypeName(typeid(T))];
    return panel ? panel->Get<T>() : Ref<T>();
  }

  template <class T>
  static void Close() {
    if (const Ref<T> panel = GetPanel<T>()) panel->SetActive(false);
  }

  static inline Ref<Object> root;  // handed in by the heads-up display

 private:
  static Object& Show(const std::string& name);

  static inline PerRun<std::map<std::string, Ref<Object>>> mPanelDict;
};

inline void ShowOnTop(Object& panel) {
  panel.MoveToFront();
  panel.SetActive(true);
}

// The same for a panel that is made from its template when it is first needed.
template <class T>
T& ShowOnTop(Ref<T>& panel, const std::string& templatePath, Ref<Object> parent) {
  if (!panel) panel = Instantiate(templatePath, parent)->Get<T>();
  ShowOnTop(panel->Owner());
  return *panel;
}

}  // namespace game
