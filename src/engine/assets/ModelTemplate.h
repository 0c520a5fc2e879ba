#pragma once

#include <string>

#include "engine/core/Document.h"

namespace engine {

// The template node that `"model": path` stands for: an object for each node, with the node's extras as its fields and
// a MeshRenderer where it has a mesh. A model's only root is the node itself; several roots are its children.
Document ReadModelTemplate(const std::string& path);

}  // namespace engine
