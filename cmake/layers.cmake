# One precompiled header of library headers serves every target.
set(emptySource ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${emptySource} CONTENT "")
set(libraryHeaders <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <string> <typeindex> <unordered_map> <variant> <vector>
    <boost/describe/class.hpp> <boost/describe/enum.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_library(precompiled OBJECT ${emptySource})
target_precompile_headers(precompiled PRIVATE ${libraryHeaders})

function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(NAME FOLDERS folder... USES lower-layer... [PRIVATE library...] [HOT])
# A hot layer is optimised even in a debug build, which would be too slow to play otherwise.
function(add_layer name)
    cmake_parse_arguments(layer HOT "" "FOLDERS;USES;PRIVATE" ${ARGN})
    list(TRANSFORM layer_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/src/)
    find_sources(sources ${layer_FOLDERS})
    add_library(${name} STATIC ${emptySource} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE})
    if(layer_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-Og>)
        target_precompile_headers(${name} PRIVATE ${libraryHeaders})
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# add_program(NAME SOURCES file... USES target... [HEADERS precompiled-target])
function(add_program name)
    cmake_parse_arguments(program "" HEADERS "SOURCES;USES" ${ARGN})
    if(NOT program_HEADERS)
        set(program_HEADERS precompiled)
    endif()
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_USES})
    target_precompile_headers(${name} REUSE_FROM ${program_HEADERS})
endfunction()
