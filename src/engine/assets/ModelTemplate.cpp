/*
 * Writes a loaded model out as a JSON template document. ReadModelTemplate makes an Expander and
 * calls Expand, from which Node and Children call each other down the tree; this ends because the
 * nodes form a forest. The joints of a skin are written as paths of names, which must agree with
 * the nesting that Children produces.
 */
#include "engine/assets/ModelTemplate.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCache.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

class Expander {
 public:
  explicit Expander(const std::string& path) : path(path), model(LoadGltf("Models/" + path)) {}

  Document Expand() const {
    return {model->roots.size() == 1 ? Node(model->roots.front()) : Json{{"children", Children(model->roots)}}, File()};
  }

 private:
  std::string File() const { return "Models/" + path + ".glb"; }

  Json Node(int index) const {
    const GltfNode& node = model->nodes[index];
    Json json = Placement(node);
    if (node.mesh) json["MeshRenderer"] = Renderer(index);
    if (!node.children.empty()) json["children"] = Children(node.children);
    if (node.extras.empty()) return json;
    const Document extras = Document::Parse(node.extras, fmt::format("{}: extras of \"{}\"", File(), node.name));
    if (!extras.Root().IsObject()) extras.Root().Reject("an object is expected here");
    // Merged last, so extras win over what the model gave. By the rules of a JSON merge patch,
    // objects merge key by key and null removes a key: {"position": null} drops the position.
    json.merge_patch(extras.Root().Raw());
    return json;
  }

  // Leaves out what is at rest, so that a model laid over another does not move it.
  static Json Placement(const GltfNode& node) {
    Json json = Json::object();
    if (node.position != kZero) json["position"] = {node.position.x, node.position.y, node.position.z};
    if (node.rotation != kNoRotation)
      json["rotation"] = {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
    if (node.scale != kOne) json["scale"] = {node.scale.x, node.scale.y, node.scale.z};
    return json;
  }

  Json Renderer(int index) const {
    Json json{{"model", path}, {"node", index}};
    // Without a skin there is no "joints" key at all.
    if (const int skin = model->nodes[index].skin; skin >= 0) {
      for (const int joint : model->skins[skin].joints) json["joints"].push_back(PathOf(joint));
    }
    return json;
  }

  Json Children(const std::vector<int>& indices) const {
    Json children = Json::object();
    for (const int index : indices) {
      const std::string& name = model->nodes[index].name;
      // Must be asked before the line below adds the key. Of two siblings named "Leg", the first
      // keeps the key; the second, at index 7, goes under "Leg#7" and holds its real name in
      // "name".
      const bool taken = children.contains(name);
      Json& child = children[taken ? fmt::format("{}#{}", name, index) : name] = Node(index);
      if (taken) child["name"] = name;
    }
    return children;
  }

  // The whole way down, because a mesh may have the name of the joint that it covers.
  std::string PathOf(int index) const {
    const GltfNode& node = model->nodes[index];
    // An only root is the template node itself and so is left out of paths: "Hip/Knee", not
    // "Body/Hip/Knee". With several roots, the path begins with the root's name.
    const bool top = node.parent < 0 || (model->roots.size() == 1 && node.parent == model->roots.front());
    return top ? node.name : PathOf(node.parent) + "/" + node.name;
  }

  // A reference, so the Expander must not outlive the caller's string.
  const std::string& path;
  GltfPtr model;
};

}  // namespace

Document ReadModelTemplate(const std::string& path) { return Expander(path).Expand(); }

}  // namespace engine
