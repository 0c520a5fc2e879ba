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

option(VARNHOLT_JOIN_FOLDERS "Compile the files of a folder as one, which is several times faster" ON)

# Gives, in place of the source files, one for each of their folders. Names in the unnamed namespaces of one folder must
# therefore differ.
function(join_folders variable)
  foreach(source IN LISTS ${variable})
    file(RELATIVE_PATH source ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    get_filename_component(folder ${source} DIRECTORY)
    list(APPEND folders ${folder})
    string(APPEND includes_${folder} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    file(CONFIGURE OUTPUT joined/${folder}.cpp CONTENT "${includes_${folder}}")
    list(APPEND joined ${CMAKE_CURRENT_BINARY_DIR}/joined/${folder}.cpp)
  endforeach()
  set(${variable} ${joined} PARENT_SCOPE)
endfunction()

# Adds every source file below the folders to the target, on top of the shared precompiled header.
function(target_folders target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  if(VARNHOLT_JOIN_FOLDERS AND NOT target MATCHES "^(engine_core|engine_navbake|view)$")
    join_folders(sources)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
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
