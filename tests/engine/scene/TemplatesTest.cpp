#include "support/WorldTest.h"

namespace engine {
namespace {

NAMED_ENUM(Mood, Calm, Wild = 7);

struct Sign final : Component {
  void Describe(Fields& fields) override { fields("text", text)("size", size)("ink", ink)("mood", mood)("next", next); }

  std::string text;
  int size = 1;
  Color ink;
  Mood mood = Mood::Calm;
  Ref<Sign> next;
};
REGISTER_COMPONENT(Sign);

using TemplateFiles = WorldTest;

TEST_F(TemplateFiles, NodesAreLaidOverTemplatesAndStyles) {
  assets.Write("Styles/Test.json", R"({"$testRed": "#ff0000", "Loud": {"Sign": {"size": 9, "mood": "Wild"}}})");
  assets.Write("Templates/Test/Row.json", R"({"params": {"text": "none"}, "Sign": {"next": "Label"}, "children": {
      "Inner": {"children": {"Label": {"style": "Loud", "Sign": {"text": "$text", "ink": "$testRed"}}}}, "Spare": {}}})");
  const auto root = Make(R"({"layer": "Ignore", "children": {
      "A": {"template": "Test/Row"},
      "B": {"template": "Test/Row", "with": {"text": "b"}, "children": {"Spare": null},
            "at": {"Label": {"Sign": {"size": 3}}}}}})");

  const auto a = root->Child("A")->Get<Sign>()->next;
  const auto b = root->Child("B")->Get<Sign>()->next;
  EXPECT_EQ(std::tie(a->text, a->size), std::tuple("none", 9));
  EXPECT_EQ(std::tie(b->text, b->size, b->mood, b->ink), std::tuple("b", 3, Mood::Wild, Color::Hex(0xff0000)));
  EXPECT_TRUE(root->FindChild("A/Spare") && !root->FindChild("B/Spare"));
  EXPECT_EQ(b->Owner().layer.Name(), "Ignore");
}

TEST_F(TemplateFiles, AFaultIsNamedWithFileAndPathAndLeavesNothingBehind) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"children": {"A": {"Sgin": {}}}})", "A/Sgin: there is no such component"},
      {R"({"Sign": {"szie": 2}})", R"(Sign: there is no field "szie")"},
      {R"({"Sign": {"size": 2.5}})", "Sign/size: a whole number is expected here"},
      {R"({"Sign": {"mood": 3}})", "Sign/mood: one of Calm, Wild is expected here"},
      {R"({"Sign": {"next": "Nobody"}})", R"(Sign/next: there is no object "Nobody")"},
      {R"({"Sign": {"next": "A"}, "children": {"A": {}}})", R"(Sign/next: "A" has no Sign)"},
      {R"({"Sign": {"text": "$what"}})", R"(Sign/text: there is no parameter "$what")"},
      {R"({"style": "Nothing"})", R"(there is no style "Nothing")"},
      {R"({"at": {"Nobody": {}}})", "at/Nobody: there is no such object"},
      {R"({"children": {"A": {}, "A": {}}})", R"("A" stands twice in one object)"},
      {R"({"children": {"A": {"template": "Bad10"}}})", "takes itself in"},
      {R"({"children": )", "parse error at line 1"},
  };
  for (int index = 0; const auto& [json, message] : cases) {
    const std::string name = fmt::format("Bad{}", index++);
    assets.Write("Templates/" + name + ".json", json);
    const std::string expected = fmt::format("Templates/{}.json: {}", name, message);
    EXPECT_EQ(ErrorOf([&] { Instantiate(name); }).substr(0, expected.size()), expected);
  }
  EXPECT_EQ(ErrorOf([] { Instantiate("../Templates/Bad0"); }), "Templates/../Templates/Bad0.json: no such asset");
  EXPECT_EQ(world.Top().ChildCount(), 0);
}

}  // namespace
}  // namespace engine
