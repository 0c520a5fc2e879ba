set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

# Definition structs are filled with designated initialisers that name only what differs from the defaults.
# g++ 12 reports overlaps and overruns in inlined std::string code that cannot happen.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Adds every source file below the folders to the target, on top of the shared precompiled header.
function(target_folders target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources})
  if(TARGET engine_core AND NOT target STREQUAL "engine_core")
    target_precompile_headers(${target} REUSE_FROM engine_core)
  else()
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map>
      <memory> <optional> <span> <string> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
  endif()
endfunction()

# Some libraries ask for this; it has to be everywhere for all targets to share one precompiled header.
add_compile_options(-pthread)
