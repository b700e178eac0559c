# How libraries and programs are declared. A target owns folders, so a new file needs no line here.

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(common INTERFACE DUSKRING_VERSION="${PROJECT_VERSION}")
# Some libraries ask for these, and the precompiled header is only valid where they are the same.
target_compile_definitions(common INTERFACE _REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
target_link_libraries(common INTERFACE fmt::fmt)

# One precompiled header serves every target. It holds nothing of ours, so no edit rebuilds it.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <utility> <vector>
    <fmt/format.h> <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp>)

# Every source file under the folders, except the entry points of programs.
function(duskring_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    set(sources)
    if(patterns)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# The sanitizers make every header dear, so that build compiles the files of a folder as one. This is why the private
# names of neighbouring files must differ.
function(duskring_compile_by_folder name)
    if(NOT DUSKRING_SANITIZE)
        return()
    endif()
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source ${ARGN})
        cmake_path(GET source PARENT_PATH folder)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

function(duskring_library name kind)
    cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
    duskring_sources(sources ${ARG_FOLDERS})
    add_library(${name} ${kind} ${sources})
    target_link_libraries(${name} PUBLIC common)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    duskring_compile_by_folder(${name} ${sources})
endfunction()

function(duskring_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;FOLDERS;LINK" ${ARGN})
    duskring_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${ARG_SOURCES} ${sources})
    target_link_libraries(${name} PRIVATE common ${ARG_LINK})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    duskring_compile_by_folder(${name} ${sources})
endfunction()
