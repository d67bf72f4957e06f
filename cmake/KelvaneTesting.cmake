# Test helpers shared by every folder.
#
# kelvane_add_unit_tests(NAME SOURCES ... LIBRARIES ...)
#   A GoogleTest executable whose cases run under the label "unit" (and so under the
#   sanitizer preset). The target "unit_tests" builds all of them.
#
# kelvane_add_test_tool(TARGET OUTPUT_NAME name SOURCES ... LIBRARIES ...)
#   A program the end-to-end tests drive, built into <build>/bin.
#
# kelvane_add_desktop_test(NAME [GNOME] COMMAND ... [TIMEOUT seconds] [DESKTOP_OPTIONS ...])
#   An end-to-end test run inside a virtual desktop of its own (tests/session), label "e2e";
#   DESKTOP_OPTIONS go to virtual-desktop.sh (--dock, --no-panel,
#   --no-compositor, --single-monitor, --window-manager NAME). With GNOME the desktop is
#   GNOME Shell's instead (gnome-desktop.sh, no options).
#   The command sees DISPLAY, DBUS_SESSION_BUS_ADDRESS and KELVANE_SESSION_DIR.
#
# kelvane_add_desktop_test_program(NAME SOURCES ... LIBRARIES ... [DESKTOP_OPTIONS ...])
#   A GoogleTest executable that needs a display, run as a desktop test of that name.
#
# With BUILD_TESTING off these define nothing; a folder wraps its other test settings in
# if(BUILD_TESTING).

if(NOT TARGET unit_tests)
  add_custom_target(unit_tests)
endif()

function(kelvane_add_unit_tests name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
  # Discovered tests get their properties through a generated script that splits lists,
  # so they get one variable only; tests that need a build path take it as a definition.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 30
    PROPERTIES LABELS unit ENVIRONMENT NO_AT_BRIDGE=1)
  add_dependencies(unit_tests ${name})
endfunction()

function(kelvane_add_test_tool target)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${arg_OUTPUT_NAME}
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

function(kelvane_add_desktop_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "GNOME" "TIMEOUT" "COMMAND;DESKTOP_OPTIONS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 180)
  endif()
  set(desktop virtual-desktop.sh)
  if(arg_GNOME)
    set(desktop gnome-desktop.sh)
  endif()
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/session/${desktop} run ${arg_DESKTOP_OPTIONS}
      -- ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES
    LABELS e2e
    RUN_SERIAL TRUE
    TIMEOUT ${arg_TIMEOUT}
    ENVIRONMENT "NO_AT_BRIDGE=1;KELVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR};KELVANE_BUILD_DIR=${PROJECT_BINARY_DIR};KELVANE_BUNDLE_DIR=${KELVANE_BUNDLE_DIR}")
endfunction()

function(kelvane_add_desktop_test_program name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;DESKTOP_OPTIONS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  kelvane_add_desktop_test(${name} COMMAND $<TARGET_FILE:${name}>
    DESKTOP_OPTIONS ${arg_DESKTOP_OPTIONS})
endfunction()
