#pragma once

#include <string>
#include <vector>

#include "engine/assets/Gltf.h"
#include "engine/assets/Texture.h"

// Each file is read once and shared. A missing or damaged one throws.
namespace engine {

// "Textures/Smoke", "Sprites/switchOn"
TexturePtr LoadTexture(const std::string& path);
// The texture that a field names below `folder`; one that cannot be loaded is the field's error.
TexturePtr ReadTexture(const Value& name, std::string_view folder = "");
// "Models/Weapons/1001", "Clips/Zombie"
GltfPtr LoadGltf(const std::string& path);
// A mesh of a model by its name, "Weapons/1001#Body", or the model's first, "Weapons/1001".
MeshPtr LoadMesh(const std::string& address);

// The textures in memory, those of models included.
std::vector<TexturePtr> LoadedTextures();
// Forgets every file that nobody holds and that has not been asked for since the last call.
void ReleaseUnusedAssets();

}  // namespace engine
