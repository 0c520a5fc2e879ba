/*
 * Builds a small scene from the command line, steps the app through it off screen, saves a picture
 * and prints what drawing it took. The words become a Request, whose strings turn into numbers
 * only where they are used. Photograph creates the App before SetUp, which needs a running engine
 * for its objects and renderer settings. Errors are thrown up to main, which prints them and
 * returns 1.
 */
#include <ctime>

#include <unistd.h>

#include "engine/app/App.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

constexpr float kFrameSeconds = 1.0F / 60;
constexpr std::string_view kUsage = R"(Photographs templates and models with the game's renderer, off screen.

  --template PATH, --model PATH, --node JSON   what to show; each may be repeated
  --place X,Y,Z[,YAW]                          where the one before it stands
  --from X,Y,Z  --at X,Y,Z  --fov DEGREES      the camera; without --from it frames everything
  --weather 1..5 | studio                      the light (5)
  --quality low | high
  --seconds S                                  lets that much time pass first
  --size WxH  --assets FOLDER  --out FILE.png
  --bench FRAMES                               times that many frames
)";

struct Subject {
  std::string node;
  Vec4 place;
};

struct Request {
  std::vector<Subject> subjects;
  // The options with a single value, and their defaults. operator[] uses at, so a name that is not
  // listed here throws.
  std::map<std::string, std::string> values{
      {"--from", ""},     {"--at", "0,1,0"}, {"--fov", "42"},  {"--weather", "5"},     {"--quality", "low"},
      {"--seconds", "0"}, {"--assets", ""},  {"--bench", "0"}, {"--size", "1280x720"}, {"--out", "view.png"}};

  const std::string& operator[](const std::string& option) const { return values.at(option); }
};

Vec4 Numbers(const std::string& text, char separator = ',') {
  Vec4 numbers;
  int count = 0;
  for (const std::string& piece : Split(text, separator)) {
    const auto number = ParseFloat(piece);
    // Up to four numbers fit: "1,2,3,90" fills them all, and a fifth piece fails even if it is a
    // number.
    if (!number || count == 4) Fail("\"{}\" is not a short list of numbers", text);
    numbers[count++] = *number;
  }
  return numbers;
}

Request ReadRequest(const std::vector<std::string>& words) {
  Request request;
  // Words are taken in pairs, so a value may begin with a dash, as in --at -1,0,2.
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::string& option = words[i];
    if (i + 1 == words.size()) Fail("{} needs a value", option);
    const std::string& value = words[i + 1];
    if (option == "--template" || option == "--model") {
      // "--model Foo" becomes {"model": "Foo"}, the form that --node takes directly.
      request.subjects.push_back({fmt::format(R"({{"{}": "{}"}})", option.substr(2), value)});
    } else if (option == "--node") {
      request.subjects.push_back({value});
    } else if (option == "--place" && !request.subjects.empty()) {
      request.subjects.back().place = Numbers(value);
    } else {
      // A repeated option replaces the value before it. A --place ahead of any subject also ends
      // up here, where values has no such name.
      Lookup(request.values, option, "option") = value;
    }
  }
  return request;
}

void SetWeather(const std::string& number) {
  Instantiate("Weather/" + number);
  const Document table = Document::FromAsset("DataAssets/Weather.json");
  // Weathers count from 1 and rows from 0, so weather 5 reads row 4.
  const Value row = table.Root().At("WeatherInfo").Items().at(ToInt(number) - 1);
  Renderer::Get().atmosphere = {row.At("HasFog").Bool(), ReadAs<Color>(row.At("FogColor")),
                                ReadAs<float>(row.At("FogStart")), ReadAs<float>(row.At("FogEnd")),
                                ReadAs<Color>(row.At("AmbientColor"))};
}

void FrameEverything(Camera& camera) {
  Bounds all;
  for (const MeshRenderer* renderer : MeshRenderer::Enabled())
    all.Add(renderer->mesh->bounds.Transformed(renderer->Owner().Matrix()));
  if (all.IsEmpty()) Fail("there is no mesh to frame: give --from");
  // Half the diagonal of the box over the view's half height: 2 over 0.4 puts the camera 5 away.
  // The field of view has to be set before this.
  const float distance = Length(all.HalfSize()) / camera.View().halfExtent.y;
  camera.Owner().SetPosition(all.Center() + Normalized({0.6F, 0.3F, 0.75F}) * distance);
  camera.Owner().LookAt(all.Center());
}

void SetUp(const Request& request) {
  for (const auto& [node, place] : request.subjects) {
    // The place goes on a parent, so a position or turn in the subject's own node can still apply
    // on top of it.
    const Ref<Object> stand = NewObject("Stand");
    stand->SetLocal(place, Euler(0, place.w, 0), kOne);
    Instantiate(Document::Parse(node, "the command line"), "Subject", stand);
  }
  Camera& camera = *NewObject("Camera")->Add<Camera>();
  camera.fieldOfView = Numbers(request["--fov"]).x;
  camera.nearPlane = 0.1F;
  // Framing needs the subjects in the world already, and comes before SetWeather so that meshes
  // brought by the weather do not widen the view.
  if (request["--from"].empty()) {
    FrameEverything(camera);
  } else {
    camera.Owner().SetPosition(Numbers(request["--from"]));
    camera.Owner().LookAt(Numbers(request["--at"]));
  }
  camera.studio = request["--weather"] == "studio";
  if (camera.studio) {
    camera.background = Background::Color;
    camera.backgroundColor = Color::Hex(0x232A36);
  } else {
    SetWeather(request["--weather"]);
  }
  if (request["--quality"] != "high") return;
  Renderer::Get().quality = Quality::High;
  // The cast assigns just the Lens part of the new component and leaves the rest as it was made.
  static_cast<Lens&>(*camera.Owner().Add<DepthOfField>()) = {
      .focusDistance = 13, .aperture = 0.06F, .blurAmount = 0.334F};
}

// Time the processor has spent, not time gone by, so sleeping does not count. 2 s and 500,000,000
// ns give 2500.
double ProcessorMilliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// Needs at least one frame, which the caller checks, as the count divides the times and picks the
// median: of 4 sorted times, the third.
void Bench(App& app, int frames) {
  std::vector<double> times;
  const double threadStart = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
  const double processStart = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
  for (int i = 0; i < frames; ++i) {
    app.Frame(kFrameSeconds);
    times.push_back(app.LastFrame().drawing);
  }
  std::ranges::sort(times);
  fmt::print(
      "drawing: {:.1f} ms median, {:.1f} best; processor time a frame: {:.1f} ms on this thread, {:.1f} on all\n",
      times[frames / 2], times.front(), (ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart) / frames,
      (ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processStart) / frames);
}

void Photograph(const Request& request) {
  // The process number keeps runs side by side out of each other's folder.
  const Path scratch = std::filesystem::temp_directory_path() / fmt::format("varnholt-view-{}", getpid());
  AppOptions options{.dataFolder = scratch, .mode = WindowMode::Offscreen, .size = Numbers(request["--size"], 'x')};
  if (!request["--assets"].empty()) options.extraAssets = {request["--assets"]};
  App app(options);
  std::filesystem::remove_all(scratch);  // nothing is saved
  SetUp(request);
  // These frames only move time on, and a part of a frame is dropped. The one after them is drawn,
  // so --seconds 0 still gives a picture.
  const int frames = int(Numbers(request["--seconds"]).x / kFrameSeconds);
  for (int i = 0; i < frames; ++i) app.Frame(kFrameSeconds, Drawing::Skipped);
  app.Frame(kFrameSeconds);
  // The timed frames move the scene on as well, so with --bench the picture shows it that much
  // later.
  if (const int count = ToInt(request["--bench"]); count > 0) Bench(app, count);
  app.Screenshot(request["--out"]);
  const RenderStats& stats = Renderer::Get().Stats();
  fmt::print("{}: {} triangles in {} calls\n", request["--out"], stats.triangles, stats.drawCalls);
}

}  // namespace

int main(int count, char** words) {
  if (count < 2 || std::string_view(words[1]) == "--help") {
    fmt::print("{}", kUsage);
    return 0;
  }
  try {
    Photograph(ReadRequest({words + 1, words + count}));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "view: {}\n", error.what());
    return 1;
  }
}
