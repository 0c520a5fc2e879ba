#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <tiny_gltf.h>

#include "engine/assets/Mesh.h"
#include "engine/core/Error.h"

// Checked access to a parsed file, for the reader alone. The parser itself checks next to no index or length.
namespace engine::gltf {

// Negates X, which turns glTF's right-handed space into ours.
inline constexpr Vec3 kMirror{-1, 1, 1};

template <class T>
const T& Element(const std::vector<T>& list, int index, std::string_view what) {
  if (index < 0 || std::size_t(index) >= list.size()) Fail("there is no {} {}", what, index);
  return list[index];
}

std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int view);

// The accessor's elements as finite numbers; a matrix gives its four columns. Components that the file lacks keep
// those of `fill`.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index, Vec4 fill = {});
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int index);
// A list of up to four numbers; `fill` when it is absent.
Vec4 ReadNumbers(const std::vector<double>& numbers, Vec4 fill);

// Each with its stand-in attached. Pictures outside the file are assets, looked for from `folder`.
std::vector<MeshPtr> ReadMeshes(const tinygltf::Model& file, const std::filesystem::path& folder);

}  // namespace engine::gltf
