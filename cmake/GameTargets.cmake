# Helpers that keep the per-folder CMake files one line long: a library is every
# .cpp under its folder, a test executable is every .cpp under its test folder.

set(GAME_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# Each library and test executable precompiles the standard headers most of its files
# include (and GoogleTest for the tests): parsing them again for every file was a large
# part of a clean build. The headers are only the library's, never the game's own, so a
# file that forgets an include of ours still fails to build.
option(GAME_PCH "Precompile the common standard headers of each target" ON)
set(GAME_PCH_HEADERS <algorithm> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <sstream> <string> <string_view> <unordered_map> <utility> <vector>)
# Below this many sources a target builds faster without its own precompiled header.
set(GAME_PCH_MIN_SOURCES 4)

option(GAME_UNITY_TESTS "Compile each test executable's files in batches (unity build)" ON)

# game_precompile(TARGET SOURCE_COUNT [EXTRA_HEADERS ...])
function(game_precompile target count)
  if(GAME_PCH AND count GREATER_EQUAL GAME_PCH_MIN_SOURCES)
    target_precompile_headers(${target} PRIVATE ${GAME_PCH_HEADERS} ${ARGN})
    # GCC 12 warns about its own inlined std::string copies (known false positives, which
    # it keeps quiet in system headers but not once they come from a precompiled header).
    # A build with -DGAME_PCH=OFF still has these warnings.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
        -Wno-restrict)
    endif()
  endif()
endfunction()

# game_library(NAME FOLDERS f1 [f2 ...] [EXCLUDE sub1 ...] [DEPS ...]) - a static library of the
# folders' sources, less those under the EXCLUDE folders (which another library takes).
function(game_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(folder IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(NOT sources)
    # A library for a folder that has no code yet would only be an empty name to link.
    message(FATAL_ERROR "game_library(${name}): no .cpp files under ${ARG_FOLDERS}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  list(LENGTH sources count)
  game_precompile(${name} ${count})
endfunction()

# game_test(NAME FOLDER [DEPS ...]) - one GoogleTest executable for FOLDER, each case a CTest test.
# The test main (tests/support/TestMain.cpp) sets the headless drivers and content folder.
function(game_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  list(LENGTH sources count)
  # Test files are compiled together in batches: they share most of their headers and
  # the code GoogleTest generates, so a clean build does that work once per batch, not
  # once per file. Helpers local to a test file need names of their own.
  if(GAME_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # Fixtures in a file's anonymous namespace are fine in a .cpp; GCC only objects
    # because the batch includes the file like a header.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
    # A precompiled header only pays when there are enough batches.
    math(EXPR count "(${count} + 7) / 8")
  endif()
  game_precompile(${name} ${count} <gtest/gtest.h>)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${folder})
  if(TARGET game_content_files)
    add_dependencies(${name} game_content_files)
  endif()
endfunction()
