#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Document.h"

namespace engine {

// A small .glb file, whose JSON a test may change before it takes the bytes. Numbers are in glTF's space.
//
// Mesh 0, "Panel", is a white square in the XY plane from (-1, 0) to (1, 2) that faces +Z; mesh 1, "Panel.far", is half
// of it. Skin 0 gives the lower edge to "Hips" and the upper to "Head". The nodes are Root (0), Panel (1), Hips (2) and
// Head (3), and Panel is not skinned until a test gives it the skin.
class TestModel {
 public:
  TestModel();

  // Returns the accessor's index.
  int AddFloats(const char* type, std::size_t count, const std::vector<float>& numbers);
  std::string Bytes() const;

  Json json;

 private:
  template <class T>
  int Add(const char* type, int componentType, std::size_t count, const std::vector<T>& numbers);

  std::string buffer;
};

}  // namespace engine
