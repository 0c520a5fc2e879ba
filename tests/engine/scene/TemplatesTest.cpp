/*
 * Builds objects from JSON files and checks both what comes out and how mistakes are reported. A
 * node is laid over its template and styles, with parameters and patches put in, before its fields
 * are read; its makers are remembered, so that an error can name the file and path where a value
 * was written. The tests write small files, instantiate one and compare the error text, for faults
 * found while building and for those found later, when a component or reference is used.
 */
#include "support/WorldTest.h"

namespace engine {
namespace {

// The gap in the values does not matter to files, which give a mood by name; the number 3 is
// refused in the tests below.
NAMED_ENUM(Mood, Calm, Wild = 7);

// One field for each kind of value that the tests need: text, whole number, colour, enum,
// reference to a component and name of a template.
struct Sign final : Component {
  void Describe(Fields& fields) override {
    fields("text", text)("size", size)("ink", ink)("mood", mood)("next", next)("sequel", sequel);
  }

  std::string text;
  int size = 1;
  Color ink;
  Mood mood = Mood::Calm;
  Ref<Sign> next;
  TemplateName sequel;
};
REGISTER_COMPONENT(Sign);

using TemplateFiles = WorldTest;

TEST_F(TemplateFiles, NodesAreLaidOverTemplatesAndStyles) {
  // A key with a dollar sign is a constant of the sheet, the others are styles.
  assets.Write("Styles/Test.json", R"({"$red": "#ff0000", "Loud": {"Sign": {"size": 9, "mood": "Wild"}}})");
  // The reference finds Label by name two levels below. Label takes its size and mood from the
  // style, its text from a parameter and its ink from the sheet's constant.
  assets.Write("Templates/Test/Row.json", R"({"params": {"text": "none"}, "Sign": {"next": "Label"}, "children": {
      "Inner": {"children": {"Label": {"style": "Test/Loud", "Sign": {"text": "$text", "ink": "$Test/red"}}}}, "Spare": {}}})");
  // A takes the template as it is. B gives the parameter, removes Spare with null and reaches down
  // to Label by name to set one field, which wins over the style's 9; the mood it does not mention
  // stays Wild.
  const auto root = Make(R"({"layer": "Ignore", "children": {
      "A": {"template": "Test/Row"},
      "B": {"template": "Test/Row", "with": {"text": "b"}, "children": {"Spare": null},
            "at": {"Label": {"Sign": {"size": 3}}}}}})");

  const auto a = root->Child("A")->Get<Sign>()->next;
  const auto b = root->Child("B")->Get<Sign>()->next;
  EXPECT_EQ(std::tie(a->text, a->size), std::tuple("none", 9));
  EXPECT_EQ(std::tie(b->text, b->size, b->mood, b->ink), std::tuple("b", 3, Mood::Wild, Color::Hex(0xff0000)));
  EXPECT_TRUE(root->FindChild("A/Spare") && !root->FindChild("B/Spare"));
  // The layer was set on the root alone and is passed down to what the template made.
  EXPECT_EQ(b->Owner().layer.Name(), "Ignore");
}

TEST_F(TemplateFiles, AFaultIsNamedWithFileAndPathAndLeavesNothingBehind) {
  // The place in this list is part of the test: the entry at index 10 is written as Bad10 and
  // names itself as its template, so one put in before it would break that case.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"children": {"A": {"Sgin": {}}}})", "A/Sgin: there is no such component"},
      {R"({"Sign": {"szie": 2}})", "Sign/szie: there is no such field"},
      {R"({"Sign": {"size": 2.5}})", "Sign/size: a whole number is expected here"},
      {R"({"Sign": {"mood": 3}})", "Sign/mood: one of Calm, Wild is expected here"},
      {R"({"Sign": {"next": "Nobody"}})", R"(Sign/next: there is no object "Nobody")"},
      {R"({"Sign": {"next": "A"}, "children": {"A": {}}})", R"(Sign/next: "A" has no Sign)"},
      {R"({"Sign": {"text": "$what"}})", R"(Sign/text: there is no parameter "$what")"},
      {R"({"Sign": {"sequel": "Nobody"}})", R"(Sign/sequel: there is no template "Nobody")"},
      {R"({"at": {"Nobody": {}}})", "at/Nobody: there is no such object"},
      {R"({"children": {"A": {}, "A": {}}})", R"("A" stands twice in one object)"},
      {R"({"children": {"A": {"template": "Bad10"}}})", "takes itself in"},
      {R"({"children": )", "parse error at line 1"},
  };
  for (int index = 0; const auto& [json, message] : cases) {
    const std::string name = fmt::format("Bad{}", index++);
    assets.Write("Templates/" + name + ".json", json);
    const std::string expected = fmt::format("Templates/{}.json: {}", name, message);
    // Messages may go on after the expected part, as the parser's do, so just their beginning is
    // compared.
    EXPECT_EQ(ErrorOf([&] { Instantiate(name); }).substr(0, expected.size()), expected);
  }
  // Templates/Bad0.json does exist by now, but a name that climbs out of the folder and back does
  // not find it.
  EXPECT_EQ(ErrorOf([] { Instantiate("../Templates/Bad0"); }), "Templates/../Templates/Bad0.json: no such asset");
  // Failed attempts leave no half-built object in the world.
  EXPECT_EQ(world.Top().ChildCount(), 0);
}

TEST_F(TemplateFiles, AFaultIsNamedWhereTheValueWasWrittenThoughAnotherFileTookItIn) {
  // The constant is text that is no colour, and both styles are faulty; none of this shows until
  // something takes it in.
  assets.Write("Styles/Test.json",
               R"({"$testInk": "blue", "Wild": {"Sign": {"mood": 3}}, "Typo": {"Sign": {"szie": 1}}})");
  // The template's name is itself a parameter, so a bad name may come from whoever gives it.
  assets.Write("Templates/Test/Named.json",
               R"({"params": {"part": "Test/Half"}, "children": {"P": {"template": "$part"}}})");
  assets.Write("Templates/Test/Half.json", R"({"Sign": {"size": 0.5}})");
  assets.Write("Templates/Test/Patch.json", R"({"at": {"Hips": {}}})");
  assets.Write("Templates/Test/Outer.json", R"({"children": {"Mid": {"template": "Test/Half"}}})");
  assets.Write("Templates/Test/Patcher.json", R"({"children": {"P": {"template": "Test/Half", "at": {"Hips": {}}}}})");
  assets.Write("Templates/Test/Looks.json", R"({"params": {"look": "Test/Wild"}, "style": ["Test/Wild", "$look"]})");
  // The default is no whole number either, so leaving the parameter out is a fault of this file
  // and not of its user.
  assets.Write("Templates/Test/Sized.json",
               R"({"params": {"size": 0.5}, "children": {"In": {"Sign": {"size": "$size"}}}})");
  // A parameter can stand inside a list; the width is then traced back through the list's element.
  assets.Write("Templates/Test/Wide.json", R"({"params": {"width": 10}, "UiRect": {"size": ["$width", 20]}})");
  assets.Write("Templates/Test/Walkable.json", R"({"params": {"file": "town"}, "NavMesh": {"file": "$file"}})");
  assets.Write("Templates/Test/Holds.json",
               R"({"params": {"part": "Test/Half"}, "children": {"P": {"template": "$part", "at": {"Hips": {}}}}})");
  // The error belongs to the place where the bad value was written. For Sized, that is the user's
  // with/size when it gives 0.5, the style sheet when it passes on a constant, and params/size
  // when it gives nothing. Half's own 0.5 goes unreported where the user lays 1.5 over it, since
  // the layers are joined before fields are read. When a patch finds no object, the message lists
  // the files that could have held it. The numbers in names such as Traced3 are places in this
  // list, so new cases belong at its end.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"children": {"A": {"template": "Test/Half"}}})", "Templates/Test/Half.json: Sign/size: a whole number"},
      {R"({"children": {"A": {"style": "Test/Wild"}}})", "Styles/Test.json: Wild/Sign/mood: one of"},
      {R"({"Sign": {"ink": "$Test/testInk"}})", "Styles/Test.json: $testInk: a colour"},
      {R"({"template": "Test/Sized", "with": {"size": 0.5}})", "Templates/Traced3.json: with/size: a whole number"},
      {R"({"template": "Test/Sized", "with": {"size": "$Test/testInk"}})", "Styles/Test.json: $testInk: a number"},
      {R"({"template": "Test/Half", "Sign": {"size": 1.5}})", "Templates/Traced5.json: Sign/size: a whole number"},
      {R"({"template": "Test/Sized", "at": {"In": {"Sign": {"size": 2.5}}}})",
       "Templates/Traced6.json: at/In/Sign/size"},
      {R"({"template": "Test/Named", "with": {"part": "Nobody"}})",
       "Templates/Traced7.json: with/part: there is no template"},
      {R"({"template": "Test/Patch"})",
       "Templates/Test/Patch.json: at/Hips: there is no such object in Templates/Traced8.json"},
      {R"({"template": "Test/Half", "style": "Test/Wild", "at": {"Hips": {}}})",
       "Templates/Traced9.json: at/Hips: there is no such object in what it takes in: Templates/Test/Half.json, "
       "Styles/Test.json: Wild"},
      {R"({"template": "Test/Outer", "children": {"Mid": {"at": {"Hips": {}}}}})",
       "Templates/Traced10.json: Mid/at/Hips: there is no such object in what it takes in: Templates/Test/Outer.json, "
       "Templates/Test/Half.json"},
      {R"({"template": "Test/Sized", "with": {}})",
       "Templates/Test/Sized.json: params/size (not given by Templates/Traced11.json): a whole number"},
      {R"({"template": "Test/Looks", "with": {"look": "Nope"}})",
       R"(Templates/Traced12.json: with/look: there is no style "Nope")"},
      {R"({"style": "Test/Typo", "Sign": {"size": 1}})", "Styles/Test.json: Typo/Sign/szie: there is no such field"},
      {R"({"template": "Test/Patcher"})",
       "Templates/Test/Patcher.json: P/at/Hips: there is no such object in what it takes in: Templates/Test/Half.json"},
      {R"({"template": "Test/Walkable", "with": {"file": null}})",
       R"(Templates/Test/Walkable.json: NavMesh: "file" is missing, as Templates/Traced15.json: with/file gives null)"},
      {R"({"template": "Test/Holds", "with": {"part": []}})",
       "Templates/Test/Holds.json: P/at/Hips: there is no such object in Templates/Traced16.json, and its template is "
       "given by Templates/Traced16.json: with/part"},
      {R"({"scale": [1, 1e30, 1]})", "Templates/Traced17.json: scale/1: a value from -1000000 to 1000000 is expected"},
      {R"({"UiRect": {"size": [10, -2147483647]}})", "Templates/Traced18.json: UiRect/size/1: a value from -1000000"},
      {R"({"template": "Test/Wide", "with": {"width": 1e30}})", "Templates/Traced19.json: with/width: a value from"},
      {R"({"template": "Test/Wide", "with": {"wdith": 1}})",
       R"(Templates/Traced20.json: with/wdith: there is no parameter "wdith" in Templates/Test/Wide.json)"},
  };
  for (int index = 0; const auto& [json, expected] : cases) {
    const std::string name = fmt::format("Traced{}", index++);
    assets.Write("Templates/" + name + ".json", json);
    EXPECT_EQ(ErrorOf([&] { Instantiate(name); }).substr(0, expected.size()), expected);
  }
}

// Styles and constants are named with their sheet, so that one that is missing names both the sheet and its user.
TEST_F(TemplateFiles, AMissingStyleOrConstantNamesItsSheet) {
  assets.Write("Styles/Test.json", R"({"$red": "#ff0000", "Loud": {"Sign": {"size": 9}}})");
  // A name with a slash is split into sheet and entry, and the message tells which of the two is
  // missing. Without a slash, "Loud" has no sheet to be looked for in, and "$red" is taken for a
  // parameter although the sheet has a constant of that name.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"style": "Test/Quiet"})", R"(style: Styles/Test.json has no style "Quiet")"},
      {R"({"Sign": {"ink": "$Test/blue"}})", R"(Sign/ink: Styles/Test.json has no constant "$blue")"},
      {R"({"style": "Other/Loud"})", "style: there is no style sheet Styles/Other.json"},
      {R"({"style": "Loud"})", R"(style: there is no style "Loud": a style is named with its sheet)"},
      {R"({"Sign": {"ink": "$red"}})", R"(Sign/ink: there is no parameter "$red")"},
  };
  for (int index = 0; const auto& [json, message] : cases) {
    const std::string name = fmt::format("Styled{}", index++);
    assets.Write("Templates/" + name + ".json", json);
    const std::string expected = fmt::format("Templates/{}.json: {}", name, message);
    EXPECT_EQ(ErrorOf([&] { Instantiate(name); }).substr(0, expected.size()), expected);
  }
}

// The object may have its components from files other than the one that reaches for them.
TEST_F(TemplateFiles, AnObjectThatLacksAComponentIsReportedWithAllThatMadeIt) {
  // Plain sets nothing, yet it counts among the makers: a reader may want to add the component
  // there.
  assets.Write("Styles/Test.json", R"({"Plain": {}, "Signed": {"Sign": {"text": "x"}}})");
  // The key Piece is the node's path in the file, while the object is called Bit. Lookups use the
  // second and reports of makers the first.
  assets.Write("Templates/Test/Part.json",
               R"({"children": {"Piece": {"style": "Test/Plain", "name": "Bit"}, "Other": {"style": "Test/Signed"}}})");
  assets.Write("Templates/Test/Holder.json", R"({"children": {"Holder": {"template": "Test/Part"}}})");
  // The style comes first and the node laid over it second, in the order in which they were
  // applied.
  const std::string makers = "and is made by Styles/Test.json: Plain, Templates/Test/Part.json: Piece";
  assets.Write("Templates/Test/Refers.json", R"({"template": "Test/Part", "Sign": {"next": "Bit"}})");
  EXPECT_EQ(ErrorOf([] { Instantiate("Test/Refers"); }),
            R"(Templates/Test/Refers.json: Sign/next: "Bit" has no Sign, )" + makers);
  // The instance is named after its file and holds a child of the same name, hence
  // Holder/Holder/Bit below.
  const auto holder = Instantiate("Test/Holder");
  EXPECT_EQ(ErrorOf([&] { holder->Child("Holder/Bit")->Get<Sign>(); }), "Holder/Holder/Bit has no Sign, " + makers);
  EXPECT_EQ(ErrorOf([&] { holder->Child("Holder/Bit")->GetInTree<Sign>(); }),
            "Holder/Holder/Bit has no Sign, nor has anything below it, " + makers);
  // A name that is nowhere near was most likely to come from a file that an object below takes in.
  assets.Write("Templates/Test/Above.json",
               R"({"Sign": {"next": "Lost"}, "children": {"Kid": {"template": "Test/Part"}}})");
  // Nothing here is called Lost, so the report names the file of the object that asked and, apart
  // from it, the files taken in below.
  EXPECT_EQ(ErrorOf([] { Instantiate("Test/Above"); }),
            R"(Templates/Test/Above.json: Sign/next: there is no object "Lost" near Above, made by )"
            "Templates/Test/Above.json, and below it by Templates/Test/Part.json, Styles/Test.json");
  // A path that stops short names what made the last object that it reached.
  assets.Write("Templates/Test/Deeper.json", R"({"template": "Test/Part", "Sign": {"next": "Bit/Gone"}})");
  EXPECT_EQ(ErrorOf([] { Instantiate("Test/Deeper"); }),
            R"(Templates/Test/Deeper.json: Sign/next: there is no object "Bit/Gone": "Bit" has no "Gone", )" + makers);
  EXPECT_EQ(ErrorOf([&] { holder->Child("Holder/Bit/Gone"); }), R"(Holder/Holder/Bit has no child "Gone", )" + makers);
  // And a lookup in what a field gave names where the field was written.
  EXPECT_EQ(holder->Child("Holder/Other")->Where("/Sign/text"), "Styles/Test.json: Signed/Sign/text");
}

// A reference that a file leaves out stays empty until it is used, perhaps far away, whose error names that file.
TEST_F(TemplateFiles, AReferenceThatAFileLeavesEmptyNamesTheFileWhereItIsUsed) {
  assets.Write("Styles/Test.json", R"({"Plain": {"Sign": {"size": 2}}})");
  assets.Write("Templates/Test/Loose.json",
               R"({"children": {"A": {"style": "Test/Plain", "Sign": {"text": "a"}}, "B": {"Sign": {"next": null}}}})");
  const auto loose = Instantiate("Test/Loose");
  // The empty handle is turned into one of another type, and still has to know which file left it
  // empty.
  const Ref<Component> passedOn = loose->Child("A")->Get<Sign>()->next;
  EXPECT_EQ(ErrorOf([&] { passedOn->Name(); }),
            R"(an empty handle was used: "next" is left out by Templates/Test/Loose.json: A/Sign, of what )"
            "Styles/Test.json: Plain, Templates/Test/Loose.json: A make");
  // An explicit null counts as leaving the reference out. B has no style or template, so no other
  // makers are listed.
  EXPECT_EQ(ErrorOf([&] { loose->Child("B")->Get<Sign>()->next->Name(); }),
            R"(an empty handle was used: "next" is left out by Templates/Test/Loose.json: B/Sign)");
  const auto passing = Make(R"({"Sign": {}})");
  // This object was not made from a file, so there is no file to name.
  EXPECT_EQ(ErrorOf([&] { passing->Get<Sign>()->next->Name(); }), "an empty handle was used");
}

// Set while globals are initialised, so the demands stand before any test loads a scene. They hold
// for scenes by name: both Board and Bare need a Sign somewhere.
[[maybe_unused]] const bool kBoardsHold = RequireInScene("Board", {"Sign"}) && RequireInScene("Bare", {"Sign"});

TEST_F(TemplateFiles, ASceneOrTemplateWithoutTheComponentThatTheCodeReachesForIsTheErrorOfItsFile) {
  assets.Write("Scenes/Bare.json", R"({"children": {"A": {"active": false}}})");
  EXPECT_EQ(ErrorOf([&] { world.LoadScene("Bare"); }),
            "Scenes/Bare.json: no object holds a Sign, which the game needs");
  assets.Write("Templates/Bare.json", R"({"children": {"A": {"Sign": {}}}})");
  // The child has a Sign, but the component is wanted on the root itself.
  EXPECT_EQ(ErrorOf([] { InstantiateWith<Sign>("Bare"); }), "Bare has no Sign, and is made by Templates/Bare.json");
  // The object that was built before the error is gone once a frame has ended.
  Frames(1);
  EXPECT_EQ(world.Top().ChildCount(), 0);

  // An inactive object satisfies the demand too, since it may be activated later.
  assets.Write("Scenes/Board.json", R"({"children": {"A": {"active": false, "Sign": {}}}})");
  world.LoadScene("Board");
  EXPECT_EQ(world.Top().ChildCount(), 1);
}

}  // namespace
}  // namespace engine
