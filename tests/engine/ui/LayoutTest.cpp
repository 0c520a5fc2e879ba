/*
 * Checks where layout puts objects, mostly by comparing screen rectangles, given as left, bottom,
 * right and top, with numbers worked out by hand. Scenes are built with Show on a reference screen
 * of 1334 by 750, then changed through code or by resizing the window. Frames lets the layout run
 * again where a test depends on it, while other tests check at once to show that no frame is
 * needed.
 */
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using UiLayout = InterfaceTest;

TEST_F(UiLayout, WorldPositionsMatchTheCameraAndTheScreenAtEveryShape) {
  constexpr auto kCorner = R"({"name": "%", "UiRect": {"anchor": "TopRight", "position": [-10, -20], "size": 100}})";
  Show(Replace(kCorner, "%", "OnMain"));
  Show(Replace(kCorner, "%", "OnSecond"), "Second");
  // The scale is the smaller of the two ratios to the reference: 3500 / 1334 is about 2.6 and 1500
  // / 750 is 2, so 2 holds. At 667 by 375 the pivot lies at (662, 365) and the square reaches 50
  // to the left and down.
  for (const auto& [size, scale] :
       {std::pair(Size(1334, 1000), 1.0F), {Size(667, 375), 0.5F}, {Size(3500, 1500), 2.0F}}) {
    Window::Get().Resize(size);
    Frames();
    const Vec2 pivot = Vec2(size) - Vec2(10, 20) * scale;
    ExpectRect("OnMain", {pivot - 100 * scale, pivot});
    ExpectRect("OnSecond", {pivot - 100 * scale, pivot});
    // The main canvas stays put in the world whatever the window's shape, so its objects reach the
    // pixel through the camera, at a depth of 50. On the second canvas, world positions are pixels
    // already.
    EXPECT_EQ(At("Main")->Position(), Vec3(4000, 0, 50));
    EXPECT_LT(Distance(camera->Get<Camera>()->WorldToScreen(At("OnMain")->Position()), {pivot, 50}), 0.2);
    EXPECT_LT(Distance(At("OnSecond")->Position(), {pivot, 0}), 0.2);
  }
}

TEST_F(UiLayout, AnObjectStaysWhereCodePutsItAndThenFollowsItsAnchor) {
  const auto marker = Show(R"({"UiRect": {"anchor": "TopLeft", "pivot": 0.5, "size": 20}})", "Second");
  marker->SetPosition({300, 200, 0});
  // Two frames pass so that a layout which put the marker back would be noticed.
  Frames(2);
  ExpectRect("Root", {290, 190, 310, 210});
  Window::Get().Resize({1334, 1000});
  Frames();
  // The anchor is the top left corner, which rose by 1000 - 750 = 250, and the marker rises with
  // it from 190 to 440.
  ExpectRect("Root", {290, 440, 310, 460});
  marker->Get<UiRect>()->SetAnchoredPosition({10, -10});
  marker->SetLocalScale(Vec3(2));
  // The pivot is now at (10, 990), and twice the size reaches 20 to each side. No frame runs in
  // between, so the rectangle has to follow at once.
  ExpectRect("Root", {-10, 970, 30, 1010});
}

TEST_F(UiLayout, HiddenObjectsHaveTheirPlacesAsSoonAsTheyAreMade) {
  // Margins go left, bottom, right, top: 750 - 40 gives the upper end 710. The edge is placed
  // within the parent, so it starts at 10 + 5 = 15 and 20 + 6 = 26.
  Show(R"({"active": false, "UiRect": {"anchor": "Fill", "margin": [10, 20, 30, 40]}, "children": {
    "Bare": {}, "Edge": {"UiRect": {"anchor": "BottomEdge", "size": [0, 50], "margin": [5, 6, 7, 0]}}}})");
  ExpectRect("Bare", {10, 20, 1304, 710});
  ExpectRect("Edge", {15, 26, 1297, 76});
}

TEST_F(UiLayout, ARowSkipsHiddenChildrenAndSharesSpareRoom) {
  Show(R"({"UiRect": {"anchor": "BottomLeft", "size": [400, 100]}, "Row": {"spacing": 10, "padding": 20}, "children": {
    "A": {"UiRect": {"size": 40}}, "Hidden": {"active": false, "UiRect": {"size": 40}},
    "B": {"UiRect": {"anchor": "FillY", "grow": 1}}, "Loose": {"UiRect": {"size": 10, "loose": true}}}})");
  // The row owns the place of its children, so the next frame has to undo this.
  At("A")->SetLocalPosition(kZero);
  Frames();
  ExpectRect("A", {20, 30, 60, 70});
  // The padding takes 40, A another 40 and one gap 10, which leaves 310 of the 400 for B. The
  // hidden child takes neither room nor a gap, and the loose one is centred by its own anchor.
  ExpectRect("B", {70, 20, 380, 80});
  ExpectRect("Loose", {195, 45, 205, 55});
}

TEST_F(UiLayout, AColumnGrowsWithItsWrappedTextAndItsGrid) {
  Show(R"({"UiRect": {"anchor": "TopLeft", "size": [110, 0]}, "Column": {}, "children": {
    "Words": {"Text": {"text": "zombie zombie zombie", "wrap": true, "size": 30, "lineHeight": 1}},
    "Cells": {"Grid": {"cell": 50, "spacing": 10}, "children": {"A": {}, "B": {}, "C": {}}}}})");
  // Three lines of 30 and a grid of two rows, 50 + 10 + 50, make 200, so the column grows down
  // from 750 to 550. Two cells and their gap fill the width of 110 exactly, which sends C to the
  // second row.
  ExpectRect("Root", {0, 550, 110, 750});
  ExpectRect("B", {60, 610, 110, 660});
  ExpectRect("C", {0, 550, 50, 600});
}

TEST_F(UiLayout, ACrowdedRowShrinksItsTextAndNotItsIcon) {
  Show(R"({"UiRect": {"anchor": "BottomLeft", "size": [200, 60]}, "Row": {}, "children": {
    "Icon": {"UiRect": {"size": 60}}, "Label": {"Text": {"text": "Continue playing", "size": 40}}}})");
  ExpectRect("Label", {60, 0, 200, 60});
  // The icon leaves 140 of the 200, too little for the label at 40. It counts as fitting once
  // shrunk, so no text fault may be noted.
  EXPECT_LT(At("Label")->Get<Text>()->Block().size, 25);
  EXPECT_TRUE(Interface::Get().TextFaults().empty());
}

TEST_F(UiLayout, ASignInTheWorldShrinksWithDistanceAndIsGoneBehindTheCamera) {
  Show("{}");
  Instantiate(Document::Parse(R"({"Camera": {"fieldOfView": 90}})", "eye"), "Eye");
  const auto sign = Instantiate(Document::Parse(R"({
    "position": [0, 0, 5], "scale": 0.01, "UiRect": {"size": 100}, "Canvas": {"space": "World"}})",
                                                "sign"),
                                "Sign");
  // At 90 degrees and a distance of 5 the camera sees 10 units of height, so 750 pixels give 75 to
  // a unit. The sign is 100 * 0.01 = 1 unit wide.
  EXPECT_NEAR(Interface::ScreenRect(*sign).Extent().x, 75, 0.01);
  sign->SetPosition({0, 0, -5});
  EXPECT_FALSE(sign->Get<Canvas>()->RootSurface());
}

}  // namespace
}  // namespace engine
