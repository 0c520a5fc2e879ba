#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Widget.h"

namespace engine {

struct PointerState {
  int pointer = 0;
  Vec2 position;  // screen pixels
  Vec2 motion;    // since the last call for this pointer
};

// Takes the pointers that come down in its rectangle, and keeps them from whatever lies beneath; an object has one at
// most. A press stays with it wherever the pointer goes, but it hears nothing while it is hidden.
class PointerArea : public Widget {
 public:
  // The object's own, be it a button or any other kind; it is given a plain one if it has none.
  static PointerArea& Of(Object& object);

  void Describe(Fields& fields) override { fields("disabled", disabled)("reach", reach); }

  // Does what a tap does, also when it is hidden or disabled.
  virtual void Click() { onClick(); }
  bool IsHeld() const { return holders > 0; }
  // Whether a tap or a drag does anything; one that only shields what is beneath does not.
  virtual bool Responds() const;

  Signal<> onClick;
  Signal<const PointerState&> onDown, onUp, onEnter, onExit;
  // A drag goes to the nearest area, from the pressed one upwards, that listens for it. Any other then loses the press.
  Signal<const PointerState&> onDragStart, onDrag, onDragEnd;

  bool disabled = false;  // it still shields
  float reach = 0;        // canvas units by which it outgrows its rectangle

 protected:
  void OnEnable() override;
  void OnDisable() override;
  Vec2 ToLocal(Vec2 pixel) const;

 private:
  friend class PointerRouter;

  virtual void TurnWheel(Vec2 /*notches*/) {}
  virtual bool TakesWheel() const { return false; }

  int holders = 0;
};

// Sinks when pressed and turns grey when disabled, with all that is below it.
class Button : public PointerArea {
 public:
  void Describe(Fields& fields) override { PointerArea::Describe(fields("pressedScale", pressedScale)); }
  void Restyle(Surface& surface) const override;
  bool Responds() const override { return !disabled; }

 private:
  float pressedScale = 0.95F;
};

}  // namespace engine
