/*
 * Reads clips from .json and .glb files and prepares them for playing. Both ways end in Finish,
 * which sorts the events, settles the length and, where the tracks share their timing, lays their
 * values out in rows for RowsAt. ClipsOf keeps the clips of a file by its path, and ReadClipFiles
 * joins several files into one set. Keys and lengths from .json are checked against limits as they
 * are read.
 */
#include "engine/anim/Clip.h"

#include "engine/anim/Property.h"
#include "engine/assets/AssetCache.h"
#include "engine/core/Fields.h"
#include "engine/core/Files.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Builder.h"

namespace engine {
namespace {

// A pose of a single key still needs a length to divide by.
constexpr float kShortestClip = 1 / 30.0F;
// Far beyond what any clip needs: a key past them got there by mistake, and would otherwise only show as a control
// that never arrives, or that is scaled or moved off the screen.
constexpr float kLongestClip = 3600;
constexpr float kLargestScale = 100;

// Expects one key for each item of the list, in the same order, so that a bad key is rejected at
// its own place. A scale of 150 is refused, while a position of 150 is measured against kFarthest.
void CheckKeys(const Value& list, const std::vector<Curve::Keyframe>& keys, std::string_view property) {
  const float most = property.starts_with("scale") ? kLargestScale : kFarthest;
  for (std::size_t index = 0; const Value& item : list.Items()) {
    const Curve::Keyframe& key = keys[index++];
    if (key.time < 0 || key.time > kLongestClip)
      item.Items()[0].Reject(fmt::format("a key's time is expected from 0 to {} seconds", kLongestClip));
    RejectBeyond(item.Items()[1], key.value, most);
  }
}

// Needs at least one track, and as many keys in each as in the first. With three tracks, key 1 of
// track 2 lands in rows[1 * 3 + 2], which is rows[5].
void Tabulate(Clip& clip) {
  const std::size_t keys = clip.tracks.front().curve.KeyCount();
  clip.rows.clear();
  clip.rows.reserve(keys * clip.tracks.size());
  for (std::size_t key = 0; key < keys; ++key) {
    for (const Track& track : clip.tracks) clip.rows.push_back(track.curve.KeyValue(key));
  }
  // Must follow the copying above, which still reads the keys that are dropped here.
  for (Track& track : std::span(clip.tracks).subspan(1)) track.curve = Curve(track.curve.KeyValue(0));
}

void Finish(Clip& clip) {
  // Sorted first, as the length below takes the last event for the latest. Being stable, the sort
  // keeps events of the same time in the order they were written.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  // A length of 0 means that none was given. Tracks that end at 0.8 and 1.2 seconds with an event
  // at 1.5 make a clip of 1.5 seconds.
  if (clip.length == 0) {
    for (const Track& track : clip.tracks) clip.length = std::max(clip.length, track.curve.End());
    if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
  }
  clip.length = std::max(clip.length, kShortestClip);
  clip.anyRelative = std::ranges::any_of(clip.tracks, &Track::relative);
  clip.oneTiming = std::ranges::all_of(
      clip.tracks, [&](const Track& track) { return track.curve.HasTimingOf(clip.tracks.front().curve); });
  // Between::At mixes two rows in a straight line, which would lose the shape of a smooth curve,
  // so one such track keeps the whole clip out of rows. The test of the size also keeps a clip
  // without tracks away from Tabulate, since all_of is true for it.
  if (clip.oneTiming && clip.tracks.size() > 1 &&
      std::ranges::none_of(clip.tracks, [](const Track& track) { return track.curve.IsSmooth(); })) {
    Tabulate(clip);
  }
}

Track BoneTrack(const Gltf& file, const GltfChannel& source) {
  // Indexed by GltfChannel::Property, so the names must stay in the order of that enum.
  constexpr const char* kProperties[] = {"position", "rotation", "scale"};
  std::vector<Curve::Keyframe> keys;
  keys.reserve(source.times.size());  // a town's worth of figures keeps a few hundred thousand
  for (std::size_t i = 0; i < source.times.size(); ++i) {
    // A quaternion and its negative are the same rotation; only the nearer one is reached the short way round.
    const bool isRotation = source.property == GltfChannel::Property::Rotation;
    // Compares with the key as it was stored, after its own flip, so a change of sign carries on:
    // for q, -q, -q both later keys are turned back to q.
    const bool flip = isRotation && i > 0 && glm::dot(keys.back().value, source.values[i]) < 0;
    keys.push_back(
        {source.times[i], flip ? -source.values[i] : source.values[i], source.stepped ? Ease::Step : Ease::Linear});
  }
  return {{file.nodes[source.node].name, kProperties[int(source.property)], true}, Curve(std::move(keys))};
}

ClipSet ReadSkeletalClips(const std::string& path) {
  const GltfPtr file = LoadGltf(path);
  ClipSet clips;
  for (const GltfAnimation& animation : file->animations) {
    Clip clip;
    if (!animation.extras.empty()) {
      const Document extras = Document::Parse(animation.extras, fmt::format("{}.glb, {}", path, animation.name));
      if (const auto loop = extras.Root().Find("loop")) Read(*loop, clip.loop);
      if (const auto events = extras.Root().Find("events")) Read(*events, clip.events);
    }
    for (const GltfChannel& channel : animation.channels) clip.tracks.push_back(BoneTrack(*file, channel));
    // No length is read from the extras, so it comes from the keys and events, and an event after
    // the last key makes the clip longer.
    Finish(clip);
    clips[animation.name] = std::make_shared<Clip>(std::move(clip));
  }
  return clips;
}

// Returns a reference into the map, which stays valid as other files are added. Where both files
// exist, the .json is taken and the .glb is not looked at.
const ClipSet& ClipsOf(const Value& name) {
  static PerRun<std::map<std::string, ClipSet>> files;
  const std::string path = "Clips/" + name.Text();
  if (const auto known = files->find(path); known != files->end()) return known->second;
  if (FindAsset(path + ".json")) {
    ClipSet& clips = (*files)[path];
    for (auto& [clipName, clip] : ReadAs<std::map<std::string, Clip>>(Document::FromAsset(path + ".json").Root())) {
      // Set while the clip can still be changed, as it is const once shared.
      // AnimationPlayer::ClipFiles cuts this text at ": ".
      clip.file = fmt::format("{}.json: {}", path, clipName);
      clips.emplace(clipName, std::make_shared<const Clip>(std::move(clip)));
    }
    return clips;
  }
  if (!FindAsset(path + ".glb")) name.Reject(fmt::format("there is no {0}.json and no {0}.glb", path));
  return (*files)[path] = ReadSkeletalClips(path);
}

}  // namespace

// Before the first key and after the last, both rows are that key's.
Clip::Between Clip::RowsAt(Curve::Spot spot) const {
  const std::size_t width = tracks.size();
  // Six values for three tracks are two keys. A spot.to of 1 then lies between rows 0 and 1, and
  // one of 2 is past the end. Needs filled rows, and so at least one track.
  const std::size_t keys = rows.size() / width;
  const auto row = [&](std::size_t key) { return rows.data() + key * width; };
  if (spot.to == 0) return {row(0), row(0)};
  if (spot.to == keys) return {row(keys - 1), row(keys - 1)};
  return {row(spot.to - 1), row(spot.to), spot.t};
}

void Track::Describe(Fields& fields) {
  bool smooth = false;
  Ease ease = Ease::Linear;
  fields.Required("property", channel.property)("path", channel.path)("relative", relative)("smooth", smooth)("ease",
                                                                                                              ease);
  fields.Check(Property::CanAnimate(channel.property),
               fmt::format("no object has a \"{}\" to animate", channel.property));
  const auto keys = fields.Take("keys");
  fields.Check(keys.has_value(), "a track needs keys");
  if (!keys) return;
  std::vector<Curve::Keyframe> read = ReadKeyframes(*keys);
  // Has to come before the keys are moved into the curve.
  CheckKeys(*keys, read, channel.property);
  curve = Curve(std::move(read), smooth, ease);
}

void ClipEvent::Describe(Fields& fields) {
  fields.Required("time", time).Required("name", name).Check(time >= 0, "the event lies before its clip");
  fields.Check(time <= kLongestClip,
               fmt::format("the event lies past {} seconds, later than any clip needs", kLongestClip));
}

void Clip::Describe(Fields& fields) {
  fields("length", length)("loop", loop)("tracks", tracks)("events", events);
  fields.Check(length >= 0 && length <= kLongestClip,
               fmt::format("length: a clip is expected to last from 0 to {} seconds", kLongestClip));
  Finish(*this);
  // Only after Finish is the last event the latest one. A written length of 1 with an event at 1.2
  // is rejected; without a written length the clip has been stretched to 1.2 and passes.
  fields.Check(events.empty() || events.back().time <= length, "an event lies after the end of the clip");
}

void Read(const Value& value, ClipPtr& out) { out = std::make_shared<Clip>(ReadAs<Clip>(value)); }

ClipSet ReadClipFiles(const Value& list) {
  ClipSet all;
  for (const Value& name : list.Items()) {
    const ClipSet& clips = ClipsOf(name);
    // Insert skips names that are already there, which lets the earlier file win. The set shares
    // the clips with the kept files and copies just the pointers.
    all.insert(clips.begin(), clips.end());
  }
  return all;
}

}  // namespace engine
