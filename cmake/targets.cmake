# The three kinds of target in this project. Sources are found by folder, so a new file needs no entry.
#
#   hallowmere_library(name [FOLDERS ...] [SOURCES ...] [USES ...] [PRIVATE ...])
#   hallowmere_program(name ...)    an executable at the top of the build folder
#   hallowmere_tests(name ...)      a GoogleTest executable under tests/, registered with CTest
#
# FOLDERS are searched to any depth; with neither FOLDERS nor SOURCES the calling folder is.

# Every target shares one precompiled header of the standard library, fmt and glm.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt glm::glm)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <sstream> <string> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp>)

function(_hallowmere_fill target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;USES;PRIVATE" ${ARGN})
    if(NOT ARG_FOLDERS AND NOT ARG_SOURCES)
        set(ARG_FOLDERS .)
    endif()
    foreach(folder IN LISTS ARG_FOLDERS)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND ARG_SOURCES ${found})
    endforeach()
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC fmt::fmt glm::glm ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

function(hallowmere_library name)
    add_library(${name} STATIC)
    _hallowmere_fill(${name} ${ARGN})
endfunction()

function(hallowmere_program name)
    add_executable(${name})
    _hallowmere_fill(${name} ${ARGN})
endfunction()

function(hallowmere_tests name)
    hallowmere_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# Adds each folder below the calling one that has a CMakeLists.txt.
function(hallowmere_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
