/*
 * Tests clips that drive places, flags and component fields by name, played by a ClipPlayer or by
 * an Animator's state. Most tests go through PlayTracks, which builds an object with a child A and
 * one clip x that starts by itself, then compare values after a number of steps. The others check
 * that a wrong track is reported with its file and its place in it: bad names and values while
 * loading, missing objects while playing.
 */
#include "engine/anim/AnimationTest.h"
#include "engine/anim/ClipPlayer.h"

namespace engine {
namespace {

// Registered, so that tracks can name its fields. A test adds it to the child after the clip is
// loaded, which works because loading checks the name against known components and playing looks
// for the component on the object.
class Tinted final : public Component {
 public:
  void Describe(Fields& fields) override { fields("color", color)("size", size); }

  Color color = Color::Hex(0xff0000);
  Vec2 size;
};
REGISTER_COMPONENT(Tinted);

class PropertyClipTest : public AnimationTest {
 protected:
  // A track without a path drives the object itself. The child starts at x 5, so that relative
  // tracks differ from absolute ones.
  void PlayTracks(const std::string& tracks) {
    object = Make(R"({"children": {"A": {"position": [5, 0, 0]}},
                      "ClipPlayer": {"autoPlay": "x", "clips": {"x": {"tracks": [)" +
                  tracks + "]}}}}");
    child = object->Child("A");
    player = object->Get<ClipPlayer>();
  }

  Ref<Object> child;
  Ref<ClipPlayer> player;
};

// Halfway, In gives a quarter of the way: 5 plus a quarter of 2 is 5.5, and a quarter of 4 is 1.
// The child is inactive until 0.55, yet its other tracks go on, since the player sits on the
// parent.
TEST_F(PropertyClipTest, DrivesPlacesFlagsAndFieldsAndStopGivesThemBack) {
  PlayTracks(R"({"path": "A", "property": "position", "relative": true, "keys": [[0, 0], [1, [2, 4, 0], "In"]]},
                {"path": "A", "property": "active", "keys": [[0, false], [0.55, true]]},
                {"path": "A", "property": "Tinted.color.a", "keys": [[0, 0], [1, 1]]},
                {"path": "A", "property": "Tinted.size", "keys": [[0, 8]]})");
  const auto tinted = child->Add<Tinted>();
  Step(5);
  EXPECT_LT(Distance(child->LocalPosition(), {5.5F, 1, 0}), 1e-4F);
  EXPECT_FALSE(child->IsActive());
  EXPECT_NEAR(tinted->color.a, 0.5F, 1e-4F);
  // The track names a single component of the colour, so the red must be untouched.
  EXPECT_EQ(tinted->color.WithAlpha(1), Color::Hex(0xff0000));
  // One number in a key fills both components.
  EXPECT_EQ(tinted->size, Vec2(8));
  // Stop restores what was there before the clip, including the flag and the alpha.
  player->Stop();
  EXPECT_EQ(child->LocalPosition(), Vec3(5, 0, 0));
  EXPECT_TRUE(child->IsActive());
  EXPECT_EQ(tinted->color.a, 1);
}

// Tracks with keys at the same times, as a baked clip has them, are looked up together.
TEST_F(PropertyClipTest, TracksOfOneTimingEachKeepTheirOwnValues) {
  PlayTracks(R"({"path": "A", "property": "position", "relative": true,
                 "keys": [[0, 0], [0.5, [2, 0, 0]], [1, [2, 4, 0], "In"]]},
                {"property": "scale", "keys": [[0, 1], [0.5, 3], [1, [3, 5, 3], "In"]]})");
  // At 0.2 seconds both tracks are 0.4 of the way to their second key, in a straight line: 5 plus
  // 0.8, and 1 plus 0.8.
  Step(2);
  EXPECT_LT(Distance(child->LocalPosition(), {5.8F, 0, 0}), 1e-4F);
  EXPECT_LT(Distance(object->LocalScale(), Vec3(1.8F)), 1e-4F);
  // At 0.7 they are again 0.4 along, but In belongs to the key being approached and squares that
  // to 0.16. So y is 0.64 and the scale 3 plus 0.32.
  Step(5);
  EXPECT_LT(Distance(child->LocalPosition(), {7, 0.64F, 0}), 1e-4F);
  EXPECT_LT(Distance(object->LocalScale(), {3, 3.32F, 3}), 1e-4F);
  Step(5);
  EXPECT_EQ(child->LocalPosition(), Vec3(7, 4, 0));
  EXPECT_EQ(object->LocalScale(), Vec3(3, 5, 3));
}

// The clip's length is the time of its last key.
TEST_F(PropertyClipTest, AFinishedClipLeavesItsPropertiesToTheGameAndPlaysAgainWhenShownAgain) {
  PlayTracks(R"({"property": "scale", "keys": [[0, 0], [0.25, 2]]})");
  EXPECT_EQ(player->ClipLength("x"), 0.25F);
  Step(3);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(object->LocalScale(), Vec3(2));
  // A finished clip must not write its last value again, or the game could not change the scale
  // afterwards.
  object->SetLocalScale(kOne);
  Step();
  EXPECT_EQ(object->LocalScale(), kOne);
  object->SetActive(false);
  object->SetActive(true);
  Step();
  // The clip began again when the object was shown: 0.1 of 0.25 seconds towards 2 is 0.8.
  EXPECT_NEAR(object->LocalScale().x, 0.8F, 1e-4F);
}

// Beyond 90 degrees a pitch read back from a rotation can come out as another angle with the other
// two turned, so the track must keep its own angle. The absolute value is taken because a
// quaternion and its negative are the same rotation.
TEST_F(PropertyClipTest, OneAngleTurnsPastTheVertical) {
  PlayTracks(R"({"property": "rotation.x", "keys": [[0, 0], [1, -130]]})");
  Step(11);
  EXPECT_GT(std::abs(glm::dot(object->Rotation(), Euler(-130, 0, 0))), 0.9999F);
}

// Covers a misspelt field, a component without a field and a path that goes deeper than the field
// does.
TEST_F(PropertyClipTest, AMisspeltPropertyIsTheErrorOfItsFile) {
  for (const std::string property : {"Tinted.colour", "", "0", "Tinted", "Tinted.color.x.y"}) {
    const std::string error = ErrorOf([&] { PlayTracks(R"({"property": ")" + property + R"(", "keys": [[0, 0]]})"); });
    EXPECT_NE(error.find(fmt::format("tracks/0: no object has a \"{}\" to animate", property)), std::string::npos)
        << error;
  }
}

// A damaged key would only show as a control that never arrives or that has left the screen, so it is the file's error.
TEST_F(PropertyClipTest, AKeyFarBeyondWhatItsPropertyCanMeanIsTheErrorOfItsFile) {
  // Each string continues the JSON after the property's key. In the expected place the last
  // numbers are the key, then 0 for its time or 1 for its value, then the component, so keys/0/1/1
  // is the y of the first key. The range depends on the property: 1000 is too much for a scale but
  // not for a position.
  const std::pair<std::string, std::string> cases[] = {
      {R"("scale", "keys": [[0, 1], [1e30, 1]])", "keys/1/0: a key's time is expected from 0 to 3600 seconds"},
      {R"("scale", "keys": [[-1, 1], [1, 1]])", "keys/0/0: a key's time is expected from 0 to 3600 seconds"},
      {R"("scale", "keys": [[0, 1], [1, 1000]])", "keys/1/1: a value from -100 to 100 is expected here"},
      {R"("UiRect.position", "keys": [[0, [0, -2147483647]]])",
       "keys/0/1/1: a value from -1000000 to 1000000 is expected here"},
  };
  for (const auto& [track, expected] : cases) {
    const std::string json = R"({"property": )" + track + "}";
    const std::string error = ErrorOf([&] { PlayTracks(json); });
    EXPECT_NE(error.find("clips/x/tracks/0/" + expected), std::string::npos) << error;
  }
  // Limits of the clip itself need no track, so these objects are made directly. The doubled
  // braces are how fmt writes a single one.
  for (const auto& [clip, expected] : {
           std::pair(R"({"length": 1e30})", "clips/x: length: a clip is expected to last from 0 to 3600 seconds"),
           std::pair(R"({"events": [{"time": 2147483647, "name": "end"}]})",
                     "clips/x/events/0: the event lies past 3600 seconds, later than any clip needs"),
       }) {
    const std::string json = fmt::format(R"({{"ClipPlayer": {{"clips": {{"x": {}}}}}}})", clip);
    const std::string error = ErrorOf([&] { Make(json); });
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
  // The limits themselves are allowed: a key at 3600 seconds and a scale of 100 load without an
  // error.
  PlayTracks(R"({"property": "UiRect.position.x", "keys": [[0, -1100], [3600, 1100]]}, {"property": "scale",
                 "keys": [[0, 0], [0.2, 100]]})");
}

// The first track lacks its component and would fail in each of six frames, but is reported once.
// The second loses its object halfway and ends in silence, so one fault is left in all.
TEST_F(PropertyClipTest, APropertyThatTheObjectLacksIsReportedOnceAndADestroyedObjectNotAtAll) {
  PlayTracks(
      R"({"property": "Tinted.color", "keys": [[0, 0]]}, {"path": "A", "property": "scale", "keys": [[0, 0], [1, 1]]})");
  Step(3);
  child->Destroy();
  Step(3);
  const auto reported = TakeFaults();
  ASSERT_EQ(reported.size(), 1U);
  EXPECT_NE(reported[0].find("Tinted.color"), std::string::npos);
}

// A file of clips serves many objects, so a path is looked up only as its clip is played, and then names the file.
TEST_F(PropertyClipTest, APathOfASharedClipThatLeadsNowhereNamesTheClipsFile) {
  assets.Write("Clips/Test.json", R"({"pop": {"tracks": [{"path": "Gone", "property": "scale", "keys": [[0, 1]]}]}})");
  object = Make(R"({"ClipPlayer": {"files": ["Test"], "autoPlay": "pop"}})");
  Step();
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{
                              R"(Clips/Test.json: pop/tracks/0: Root has no child "Gone" (in ClipPlayer of Root))"});
  // And one that the file lost names it too, though the object's node does not.
  const std::string error = ErrorOf([&] { object->Get<ClipPlayer>()->Play("lost"); });
  // Play throws for an unknown clip, whereas a path that leads nowhere is recorded as a fault
  // during the frame.
  EXPECT_NE(error.find(R"(has no clip "lost" in Clips/Test.json)"), std::string::npos) << error;
  // So does a clip of a controller's file.
  assets.Write("Controllers/Test.json", R"({"layers": [{"default": "s", "states": {"s": {"clip": {"tracks": [
                                           {"path": "A", "property": "Lost.alpha", "keys": [[0, 1]]}]}}}}]})");
  Animate(R"("Test")");
  Step();
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{"Controllers/Test.json: layers/0/states/s/clip/tracks/0: Root/A has "
                                                   R"(no "Lost.alpha" to animate (in Animator of Root))"});
}

// The state right has no clip that would write the scale, so the value from before left must come
// back by itself.
TEST_F(PropertyClipTest, AStateThatIsLeftGivesItsPropertiesBack) {
  Animate(R"({"layers": [{"default": "left", "states": {
    "left": {"clip": {"tracks": [{"path": "A", "property": "scale", "keys": [[0, 3], [1, 1]]}]}}, "right": {}}}]})");
  Step();
  animator->Play("right");
  Step();
  EXPECT_EQ(object->Child("A")->LocalScale(), kOne);
}

// The path turns by 90 degrees at its middle key. Three positions 0.01 seconds apart, around 1
// second, show that it passes through the key while its direction changes by less than 5 degrees.
TEST_F(PropertyClipTest, AFlightHasNoCornersAndItsEndEventFindsItAtTheEnd) {
  Animate(R"({"layers": [{"default": "fly", "states": {"fly": {"clip": {"tracks": [
    {"property": "lookAt", "keys": [[0, [10, 0, 50]]]},
    {"property": "position", "smooth": true, "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]], [2.05, [10, 0, 10]]]}],
    "events": [{"time": 2.05, "name": "end"}]}}}}]})");
  // Removing the controller freezes the pose, so the checks below see the figure as it was when
  // the end event fired.
  listener->react = [&](auto) { animator->SetController(nullptr); };
  Step(99, 0.01F);
  const Vec3 before = object->Position();
  Step(1, 0.01F);
  const Vec3 corner = object->Position();
  Step(1, 0.01F);
  EXPECT_LT(Distance(corner, {10, 0, 0}), 1e-3F);
  EXPECT_LT(Angle(corner - before, object->Position() - corner), 5);
  // These steps go beyond 2.05 seconds. From the end of the flight the point looked at lies
  // straight ahead, though its track comes before that of the position.
  Step(15);
  EXPECT_LT(Distance(object->Position(), {10, 0, 10}), 1e-3F);
  EXPECT_LT(Angle(object->Forward(), kForward), 0.1F);
}

}  // namespace
}  // namespace engine
