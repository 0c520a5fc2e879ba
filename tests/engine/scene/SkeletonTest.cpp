/*
 * Compares two copies of one figure, of which one has its bones held by a skeleton, to show that
 * holding them changes no place. A change is made to both and the places must then be equal
 * exactly, not nearly, so the skeleton has to reckon just as the objects do. Other tests cover
 * things hung on a bone, watchers, and bones that are destroyed.
 */
#include "engine/scene/Skeleton.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

// The uneven scale and the odd angles make rounding differ if the order of the arithmetic does.
// Body is outside Hips and so not one of the held bones.
constexpr const char* kFigure = R"({"position": [1, 0.5, -2], "rotation": [0, 37, 0], "scale": 1.3, "children": {
  "Hips": {"position": [0, 1, 0.1], "children": {
    "Spine": {"position": [0, 0.1, 0], "rotation": [11, 0, 3], "children": {"Chest": {"position": [0.2, 0.2, 0]}}},
    "Thigh": {"position": [0.1, -0.1, 0], "scale": [1, 0.9, 1]}}},
  "Body": {}}})";

struct MoveCounter final : PlaceWatcher {
  void PlaceChanged() override { ++heard; }
  int heard = 0;
};

class SkeletonPlaces : public WorldTest {
 protected:
  SkeletonPlaces() : held(Make(kFigure)), loose(Make(kFigure)) { skeleton.Bind(*held, {held->Child("Hips").Peek()}); }

  // Both trees are changed alike, and must stand alike to the last bit.
  void Both(const std::function<void(Object&)>& change) {
    change(*held);
    change(*loose);
    for (const char* name : {"Hips", "Spine", "Chest", "Thigh", "Body"}) {
      const Ref<Object> a = held->FindChild(name);
      const Ref<Object> b = loose->FindChild(name);
      ASSERT_EQ(bool(a), bool(b)) << name;
      // A bone that was destroyed in both trees has nothing to compare.
      if (!a) continue;
      EXPECT_EQ(a->Position(), b->Position()) << name;
      EXPECT_EQ(a->Rotation(), b->Rotation()) << name;
      EXPECT_EQ(a->Scale(), b->Scale()) << name;
      EXPECT_EQ(a->LocalPosition(), b->LocalPosition()) << name;
    }
  }

  Ref<Object> held;
  Ref<Object> loose;
  Skeleton skeleton;
};

TEST_F(SkeletonPlaces, HeldBonesStandWhereTheObjectsAloneWouldPutThem) {
  // Slots follow the tree from the top: Hips 0, Spine 1, Chest 2.
  EXPECT_EQ(skeleton.SlotOf(*held->Child("Hips/Spine/Chest")), 2);
  EXPECT_EQ(skeleton.SlotOf(*held->Child("Body")), -1);
  // Thigh is a sibling of the bone that turns and does not move, yet its revision changes: a held
  // bone's revision may tell of a move that was another's.
  const std::uint32_t before = held->Child("Hips/Thigh")->Revision();
  Both([](Object& root) { root.Child("Hips/Spine")->SetLocalRotation(Euler(5, -20, 0)); });
  EXPECT_NE(held->Child("Hips/Thigh")->Revision(), before);
  Both([](Object& root) { root.SetPosition({-4, 2, 9}); });
  Both([](Object& root) { root.Child("Hips/Spine/Chest")->SetPosition({0, 3, 0}); });
  // Under its new parent Chest is no longer a held bone, and its place in the world must be
  // unchanged.
  Both([](Object& root) { root.Child("Chest")->SetParent(root.Child("Thigh")); });
  EXPECT_EQ(skeleton.SlotOf(*held->Child("Chest")), -1) << "it took its place along";
  Both([](Object& root) { root.Child("Hips")->SetLocalScale({2, 1, 1}); });
  Both([&](Object& root) {
    // Letting go comes before the change, so the bones have to go on as plain objects from where
    // the skeleton had them.
    if (&root == held.Peek()) skeleton.Clear();
    root.Child("Thigh")->SetLocalEuler({0, 0, 45});
  });
}

TEST_F(SkeletonPlaces, WhatHangsOnABoneFollowsItAndIsToldThatItMoved) {
  const Ref<Object> gun = NewObject("Gun");
  // The gun is not a bone, but must follow one whose place the skeleton holds. Keeping its local
  // place, it does not stay where it stood.
  gun->SetParent(held->Child("Hips/Spine/Chest"), Keep::Local);
  gun->SetLocalPosition({0, 0, 1});
  MoveCounter watcher;
  held->Child("Hips/Thigh")->Watch(watcher);
  const Vec3 was = gun->Position();
  held->Child("Hips/Spine")->SetLocalEuler({0, 90, 0});
  EXPECT_EQ(watcher.heard, 1) << "any bone's move may reach it";
  EXPECT_EQ(gun->Position(), held->Child("Hips/Spine/Chest")->ToWorld({0, 0, 1}));
  EXPECT_NE(gun->Position(), was);
  held->SetPosition(held->Position() + Vec3(5, 0, 0));
  EXPECT_EQ(watcher.heard, 2);
  EXPECT_EQ(gun->Position(), held->Child("Hips/Spine/Chest")->ToWorld({0, 0, 1}));
  // The watcher is local to the test and dies before the figure does, so it has to be taken off
  // first.
  held->Child("Hips/Thigh")->Unwatch(watcher);
}

TEST_F(SkeletonPlaces, ABoneThatGoesLeavesTheRestInPlace) {
  // Whoever remembers slots can compare this number: it changes when a bone leaves.
  const std::uint64_t membership = skeleton.Membership();
  held->Child("Thigh")->Destroy();
  Frames(1);
  EXPECT_NE(skeleton.Membership(), membership);
  loose->Child("Thigh")->Destroy();
  Frames(1);
  Both([](Object& root) { root.Child("Hips")->SetLocalEuler({30, 0, 0}); });
}

}  // namespace
}  // namespace engine
