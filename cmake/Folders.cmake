# The standard headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp>)

# add_folder(NAME FOLDER [USES targets...] [PRIVATE libraries...])
# One target of all sources below FOLDER but main.cpp. Object libraries, because nothing refers to the files that
# register a class or a tag with the layout loader, and a linker would drop them from an archive.
function(add_folder name folder)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
  endif()
  add_library(${name}_objects OBJECT ${sources})
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_objects PUBLIC fmt::fmt PRIVATE ${ARG_PRIVATE})
  if(NOT ARG_PRIVATE MATCHES "PkgConfig") # Their compiler flags do not match the precompiled header's.
    target_precompile_headers(${name}_objects REUSE_FROM precompiled)
  endif()

  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} INTERFACE ${name}_objects ${ARG_USES})
endfunction()

# add_program(NAME MAIN targets...)
function(add_program name main)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()
