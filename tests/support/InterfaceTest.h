#pragma once

#include "engine/ui/Interface.h"
#include "engine/ui/Ui.h"
#include "support/AppTest.h"

namespace engine {

// The two canvases as the game has them, on a screen where a unit is a pixel until it is resized.
class InterfaceTest : public AppTest {
 protected:
  static constexpr Size kReference{1334, 750};

  InterfaceTest() { options.size = kReference; }

  // Puts a node on the main canvas, or on the second one.
  Ref<Object> Show(std::string_view json, std::string_view canvas = "Main") {
    if (!app) {
      Launch();
      camera = Instantiate(Document::Parse(R"({
        "style": "Surfaces/InterfaceCamera",
        "children": {"Second": {"Canvas": {"space": "Screen"}}, "Main": {"style": "Surfaces/MainCanvas"}}})",
                                           "canvases"),
                           "Camera");
    }
    return Instantiate(Document::Parse(json, "test"), "Root", camera->Child(canvas));
  }

  Ref<Object> At(std::string_view name) const { return camera->Child(name); }
  Rect RectOf(std::string_view name) const { return Interface::ScreenRect(*At(name)); }
  Vec2 CentreOf(std::string_view name) const { return RectOf(name).Centre(); }

  // Left, bottom, right and top in pixels.
  void ExpectRect(std::string_view name, Vec4 expected) const {
    const Vec4 actual(RectOf(name).min, RectOf(name).max);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.05) << name << ", side " << i;
  }

  Ref<Object> camera;
};

}  // namespace engine
