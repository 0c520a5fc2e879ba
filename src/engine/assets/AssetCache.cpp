/*
 * Keeps decoded textures and models on two shelves, keyed by file name with its extension, so that
 * later requests share the first result. Meshes are looked up inside their models.
 * ReleaseUnusedAssets clears both shelves of what is no longer in use.
 */
#include "engine/assets/AssetCache.h"

#include "engine/core/Document.h"
#include "engine/core/Files.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

template <class Asset>
class Shelf {
 public:
  using Pointer = std::shared_ptr<const Asset>;

  // `decode` takes the file's bytes, and may let go of them before it is done.
  template <class Decode>
  Pointer Get(const std::string& file, Decode decode) {
    // The right side is evaluated first, so a file that fails to decode leaves no entry, and the
    // next request tries again.
    if (!assets.contains(file)) assets[file] = {decode(ReadAsset(file), file)};
    Entry& entry = assets[file];
    entry.wanted = true;
    return entry.asset;
  }

  void Release() {
    // A count of 1 means that only the shelf holds it. An asset requested and dropped before this
    // call survives it, since it is still marked, and goes at the next one unless requested again.
    std::erase_if(assets, [](const auto& item) { return !item.second.wanted && item.second.asset.use_count() == 1; });
    for (auto& [file, entry] : assets) entry.wanted = false;
  }

  std::vector<Pointer> All() const {
    std::vector<Pointer> all;
    for (const auto& [file, entry] : assets) all.push_back(entry.asset);
    return all;
  }

 private:
  struct Entry {
    Pointer asset;
    bool wanted = false;
  };

  std::map<std::string, Entry> assets;
};

PerRun<Shelf<Texture>> textures;
PerRun<Shelf<Gltf>> models;

}  // namespace

TexturePtr LoadTexture(const std::string& path) {
  return textures->Get(path + ".png", [](const std::string& bytes, const std::string& file) {
    return DecodeTexture(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), file);
  });
}

TexturePtr ReadTexture(const Value& name, std::string_view folder) {
  const std::string path = std::string(folder) + name.Text();
  try {
    return LoadTexture(path);
  } catch (const EngineError& error) {
    name.Reject(error.what());
  }
}

void Read(const Value& value, TexturePtr& out) { out = ReadTexture(value); }

GltfPtr LoadGltf(const std::string& path) {
  // The bytes are handed over, so that ReadGltf can free them before it converts the model.
  return models->Get(path + ".glb", [](std::string&& bytes, const std::string& file) {
    return std::make_shared<const Gltf>(ReadGltf(std::move(bytes), file));
  });
}

MeshPtr LoadMesh(const std::string& address) {
  const std::size_t mark = address.find('#');
  // Without a '#', substr takes the whole address and the first mesh is returned. The returned
  // mesh does not keep its model on the shelf; once that is released, the same address reads the
  // file again and gives another copy.
  const GltfPtr model = LoadGltf("Models/" + address.substr(0, mark));
  for (const MeshPtr& mesh : model->meshes) {
    if (mark == std::string::npos || mesh->name == address.substr(mark + 1)) return mesh;
  }
  Fail("there is no mesh \"{}\"", address);
}

std::vector<TexturePtr> LoadedTextures() {
  // A texture that several parts share is listed once for each of them.
  std::vector<TexturePtr> all = textures->All();
  for (const GltfPtr& model : models->All()) {
    for (const MeshPtr& mesh : model->meshes) {
      for (const MeshPart& part : mesh->parts) {
        if (part.material.texture) all.push_back(part.material.texture);
      }
    }
  }
  return all;
}

void ReleaseUnusedAssets() {
  models->Release();  // first, since they hold textures
  textures->Release();
}

}  // namespace engine
