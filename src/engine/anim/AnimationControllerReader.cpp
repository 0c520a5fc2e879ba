/*
 * Turns the description of a controller into an AnimationController, resolving the names of
 * states, parameters and clips to numbers and pointers as it goes. ReadController takes clips and
 * parameters first and then hands each layer to a LayerReader, which looks names up in what has
 * been read by then. LoadController keeps controllers by name, while Read also accepts one written
 * in place. A name that cannot be resolved is rejected at the value that holds it.
 */
#include "engine/anim/AnimationController.h"

#include <fmt/core.h>

#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

using Kind = AnimationParameter::Kind;
using Test = AnimationTransition::Test;

// Reads an object by a function, so that the fields can be read in the light of what is known by then.
template <class F>
void ReadFields(const Value& value, F read) {
  // Fill is given an object with a Describe, so this one passes the fields on to the function. It
  // holds a reference to it, which is enough as both live until Fill returns.
  struct {
    void Describe(Fields& fields) { read(fields); }
    F& read;
  } record{read};
  Fields::Fill(value, record);
}

float NumberOrFlag(const Value& value) { return value.IsBool() ? float(value.Bool()) : ReadAs<float>(value); }

// A trigger starts at 0, the default of initial. For the others the value written is both the
// initial value and what tells the kind: true makes a flag that starts at 1, and 1 makes a number.
AnimationParameter ReadParameter(std::string_view name, const Value& value) {
  if (value.IsText() && value.Text() == "trigger") return {std::string(name), Kind::Trigger};
  return {std::string(name), value.IsBool() ? Kind::Flag : Kind::Number, NumberOrFlag(value)};
}

class LayerReader {
 public:
  // `shared` for a controller's own file, which many objects play.
  LayerReader(AnimationController& controller, AnimationLayer& layer, bool shared)
      : controller(controller), layer(layer), shared(shared) {}

  void Describe(Fields& fields) {
    bool stateForEachClip = false;
    fields("weight", layer.weight)("mask", layer.mask)("stateForEachClip", stateForEachClip);
    std::vector<std::pair<std::string_view, Value>> states;
    if (const auto listed = fields.Take("states")) states = listed->Members();
    // A transition may lead to a state further down, so all are named before any is read.
    for (const auto& state : states) layer.states.push_back({std::string(state.first)});
    // Comes after the listed states, so that a listed one keeps its name and the first places in
    // layer.states match those in states. Comes before the states are read, so that their
    // transitions can lead to the added ones, and so that the vector no longer grows while
    // ReadState holds a reference into it.
    if (stateForEachClip) controller.AddStateForEachClip(layer);
    for (std::size_t i = 0; i < states.size(); ++i) ReadState(states[i].second, layer.states[i]);
    if (const auto name = fields.Take("default")) layer.initial = StateNumber(*name);
    if (const auto list = fields.Take("anyState")) layer.anyState = ReadTransitions(*list);
  }

 private:
  int StateNumber(const Value& name) const {
    const AnimationState* state = layer.Find(name.Text());
    if (!state) name.Reject(fmt::format("there is no state \"{}\"", name.Text()));
    // Find returns a pointer into layer.states, so its distance from the start is the index that
    // transitions and the default store.
    return int(state - layer.states.data());
  }

  int ParameterNumber(std::string_view name, const Value& place) const {
    const auto number = controller.FindParameter(name);
    if (!number) place.Reject(fmt::format("there is no parameter \"{}\"", name));
    return *number;
  }

  ClipPtr ReadClip(const Value& value) const {
    // A clip written in place in an object's own controller is read directly. In a shared
    // controller it also gets its place as its file, and a text is looked up among the files under
    // "clips".
    if (!value.IsText() && !shared) return ReadAs<ClipPtr>(value);
    if (!value.IsText()) {
      // Its tracks are bound only as it is first played, whose errors then name the file.
      Clip clip = ReadAs<Clip>(value);
      clip.file = value.Where();
      return std::make_shared<const Clip>(std::move(clip));
    }
    const auto found = controller.clips.find(value.Text());
    if (found == controller.clips.end()) value.Reject(fmt::format("there is no clip \"{}\"", value.Text()));
    return found->second;
  }

  void ReadState(const Value& value, AnimationState& state) {
    ReadFields(value, [&](Fields& fields) {
      fields("speed", state.speed);
      if (const auto name = fields.Take("speedParameter")) state.speedParameter = ParameterNumber(name->Text(), *name);
      if (const auto list = fields.Take("transitions")) state.transitions = ReadTransitions(*list);
      // A blend goes before a clip: the clip is looked for only when there is no blend. With
      // neither, the state has no points, so Lead gives null and Rate takes its length as 1.
      if (const auto name = fields.Take("blend")) {
        state.blend = ParameterNumber(name->Text(), *name);
        if (const auto list = fields.Take("points")) ReadPoints(*list, state);
        fields.Check(!state.points.empty(), "a blend needs points");
      } else if (const auto clip = fields.Take("clip")) {
        state.points.push_back(controller.AddPoint(0, ReadClip(*clip)));
      }
    });
  }

  void ReadPoints(const Value& list, AnimationState& state) {
    for (const Value& point : list.Items()) {
      const auto at = ReadAs<float>(point.At("at"));
      // Equal positions are rejected too, since Share divides by the distance between neighbours:
      // 0, 1, 1 would give it a gap of 0.
      if (!state.points.empty() && at <= state.points.back().at) point.Reject("the points must ascend");
      state.points.push_back(controller.AddPoint(at, ReadClip(point.At("clip"))));
    }
  }

  std::vector<AnimationTransition> ReadTransitions(const Value& list) const {
    std::vector<AnimationTransition> transitions;
    for (const Value& item : list.Items()) {
      AnimationTransition& transition = transitions.emplace_back();
      ReadFields(item, [&](Fields& fields) {
        transition.to = StateNumber(fields.Take("to").value_or(item.At("to")));
        fields("exitTime", transition.exitTime)("duration", transition.duration);
        if (const auto when = fields.Take("when")) ReadConditions(*when, transition);
        // Without conditions Holds is true, as all_of is for an empty list, so a transition with
        // neither would have nothing to wait for. An empty "when" counts as none.
        fields.Check(transition.exitTime || !transition.conditions.empty(), "a transition needs exitTime or when");
      });
    }
    return transitions;
  }

  // A plain value asks for equality, with true read as 1. An object can add two conditions on one
  // parameter, and Holds wants both: above 0.5 and below 2 accepts 1 but neither 0.5 nor 2. The
  // trigger mark is stored with the condition, so that UseTriggers need not look up the
  // parameter's kind.
  void ReadConditions(const Value& when, AnimationTransition& transition) const {
    for (const auto& [name, wanted] : when.Members()) {
      const int parameter = ParameterNumber(name, wanted);
      const bool trigger = controller.parameters[parameter].kind == Kind::Trigger;
      const auto add = [&](Test test, const Value& value) {
        transition.conditions.push_back({parameter, test, NumberOrFlag(value), trigger});
      };
      if (!wanted.IsObject()) {
        add(Test::Equal, wanted);
        continue;
      }
      ReadFields(wanted, [&](Fields& fields) {
        if (const auto value = fields.Take("above")) add(Test::Above, *value);
        if (const auto value = fields.Take("below")) add(Test::Below, *value);
      });
    }
  }

  AnimationController& controller;
  AnimationLayer& layer;
  bool shared;
};

ControllerPtr ReadController(const Value& value, bool shared) {
  auto controller = std::make_shared<AnimationController>();
  ReadFields(value, [&](Fields& fields) {
    // The order matters: layers look up clips and parameters, and AddStateForEachClip goes through
    // the clips.
    if (const auto files = fields.Take("clips")) controller->clips = ReadClipFiles(*files);
    if (const auto parameters = fields.Take("parameters")) {
      for (const auto& [name, item] : parameters->Members())
        controller->parameters.push_back(ReadParameter(name, item));
    }
    for (const Value& layer : fields.Take("layers").value_or(value.At("layers")).Items()) {
      // The reader keeps a reference to the new layer, which the next emplace_back may move, so it
      // must not outlive this turn of the loop.
      LayerReader reader(*controller, controller->layers.emplace_back(), shared);
      Read(layer, reader);
    }
  });
  return controller;
}

}  // namespace

ControllerPtr LoadController(const std::string& name) {
  static PerRun<std::map<std::string, ControllerPtr>> known;
  // The entry is created empty and filled once the reading has succeeded, so a null pointer here
  // means that the controller has yet to be read.
  ControllerPtr& controller = (*known)[name];
  if (!controller) controller = ReadController(Document::FromAsset("Controllers/" + name + ".json").Root(), true);
  return controller;
}

void LoadControllersOf(const Value& tree) {
  if (!tree.IsObject()) return;
  for (const auto& [key, value] : tree.Members()) {
    const auto controller = key == "Animator" && value.IsObject() ? value.Find("controller") : std::nullopt;
    // A name without a file is passed over here; Read rejects it when the animator itself is read.
    // Controllers written in place are skipped, as there is nothing to keep them under.
    if (controller && controller->IsText() && FindAsset("Controllers/" + controller->Text() + ".json")) {
      LoadController(controller->Text());
    } else if (key == "children") {
      for (const auto& child : value.Members()) LoadControllersOf(child.second);
    }
  }
}

void Read(const Value& value, ControllerPtr& out) {
  if (value.IsText() && !FindAsset("Controllers/" + value.Text() + ".json"))
    value.Reject(fmt::format("there is no controller \"{}\"", value.Text()));
  out = value.IsText() ? LoadController(value.Text()) : ReadController(value, false);
}

}  // namespace engine
