/*
 * Turns SVG drawings into PNG sprites, each with a JSON file of details beside it. ChangedDrawings
 * picks the drawings that need work, and ForgeSprites shares them among parallel workers that call
 * ForgeSprite. The JSON file doubles as the time stamp that the next run compares. An exception in
 * a worker travels through its future to main, which prints it and returns 1.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <regex>

#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace forge {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr float kDefaultDensity = 2;
constexpr int kWorkers = 4;

// Ties a C object to the function that releases it. unique_ptr does not call that function for
// null, so a failed creation can be tested afterwards.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
  return {object, free};
}

// The numbers in an attribute of the root element; none when it is absent.
std::vector<float> RootNumbers(const fs::path& file, const std::string& attribute, size_t count) {
  std::ifstream stream(file);
  const std::string text(std::istreambuf_iterator<char>(stream), {});
  std::smatch match;
  // `[^>]*` keeps the match inside the opening tag, and `\\s` keeps out a longer attribute name
  // that merely ends the same way.
  if (!std::regex_search(text, match, std::regex("<svg[^>]*\\s" + attribute + "=[\"']([^\"']*)"))) return {};
  std::vector<float> numbers;
  for (const std::string& word : Split(Replace(match[1], ",", " "), ' ')) {
    // A word that is no number becomes -1, so the check below rejects it together with real
    // negatives.
    if (!word.empty()) numbers.push_back(ParseFloat(word).value_or(-1));
  }
  // The count is tested first because std::ranges::min must not be given an empty list.
  if (numbers.size() != count || std::ranges::min(numbers) < 0) {
    Fail("{}: {} needs {} number(s), none negative", file.string(), attribute, count);
  }
  return numbers;
}

void Rasterise(const fs::path& file, float density, const fs::path& png) {
  GError* error = nullptr;
  const auto svg = Own(rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
  if (!svg) Fail("{}: {}", file.string(), Trim(error->message));
  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height)) {
    Fail("{}: the root element needs a width and a height", file.string());
  }
  const RsvgRectangle area{0, 0, width, height};
  const int across = int(std::lround(width * density));
  const int down = int(std::lround(height * density));
  const auto surface = Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, across, down), cairo_surface_destroy);
  const auto pen = Own(cairo_create(surface.get()), cairo_destroy);
  // The scale comes from the rounded size, not from the density: a width of 10.3 at density 2
  // gives 21 pixels and a scale of 21 / 10.3, about 2.04.
  cairo_scale(pen.get(), across / width, down / height);  // fills the last row and column too
  if (!rsvg_handle_render_document(svg.get(), pen.get(), &area, &error)) Fail("{}: {}", file.string(), error->message);
  if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    Fail("cannot write {}", png.string());
  }
}

void ForgeSprite(const fs::path& file, const fs::path& folder) {
  const std::string name = file.stem();
  const auto densities = RootNumbers(file, "data-density", 1);
  const float density = densities.empty() ? kDefaultDensity : densities.front();
  nlohmann::json details{{"pixelsPerUnit", density}};
  if (const auto border = RootNumbers(file, "data-border", 4); !border.empty()) details["border"] = border;
  Rasterise(file, density, folder / (name + ".png"));
  // Written after the picture, since ChangedDrawings looks at this file's time: if Rasterise
  // fails, it stays old or missing and the drawing is tried again.
  std::ofstream(folder / (name + ".json")) << details << '\n';
}

// Those whose sprite is missing, or older than the drawing or than this program.
std::vector<fs::path> ChangedDrawings(const fs::path& source, const fs::path& folder) {
  // The time of the running program itself, so rebuilding it makes every sprite anew.
  const auto built = fs::last_write_time("/proc/self/exe");
  std::map<std::string, fs::path> seen;
  std::vector<fs::path> changed;
  for (const fs::path& file : fs::recursive_directory_iterator(source)) {
    if (file.extension() != ".svg") continue;
    // Subfolders are flattened into one folder, so stems must be unique across them. This is
    // checked before the times, so a clash is found even when both sprites are up to date.
    const auto [other, isNew] = seen.emplace(file.stem(), file);
    if (!isNew) Fail("{} and {} would make the same sprite", other->second.string(), file.string());
    const fs::path details = folder / (other->first + ".json");
    // Equal times count as changed, because a coarse clock cannot tell which came first.
    if (!fs::exists(details) || fs::last_write_time(details) <= std::max(built, fs::last_write_time(file))) {
      changed.push_back(file);
    }
  }
  return changed;
}

void ForgeSprites(const fs::path& source, const fs::path& folder) {
  fs::create_directories(folder);
  const auto files = ChangedDrawings(source, folder);
  std::vector<std::future<void>> workers;
  for (int worker = 0; worker < kWorkers; ++worker) {
    workers.push_back(std::async(std::launch::async, [&, worker] {
      // Worker 1 of 4 takes files 1, 5, 9 and so on. No index is shared and no two stems are
      // equal, so the workers need no lock.
      for (size_t i = worker; i < files.size(); i += kWorkers) ForgeSprite(files[i], folder);
    }));
  }
  // get() rethrows a worker's exception. The other futures then wait in their destructors, so
  // `files` and `folder` outlive the threads that refer to them.
  for (auto& worker : workers) worker.get();
}

}  // namespace
}  // namespace forge

int main(int count, char** arguments) try {
  if (count != 3) engine::Fail("usage: forge_sprites ASSET_FOLDER VECTOR_FOLDER");
  forge::ForgeSprites(arguments[2], std::filesystem::path(arguments[1]) / "Sprites");
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
