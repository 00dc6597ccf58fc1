# Helpers that keep the per-folder CMake files one line long: a library is every
# .cpp under its folder, a test executable is every .cpp under its test folder.

set(GAME_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# game_library(NAME FOLDERS f1 [f2 ...] [DEPS ...]) - a static library of the folders' sources.
function(game_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A library for a folder that has no code yet would only be an empty name to link.
    message(FATAL_ERROR "game_library(${name}): no .cpp files under ${ARG_FOLDERS}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${folder})
  if(TARGET game_content_files)
    add_dependencies(${name} game_content_files)
  endif()
endfunction()
