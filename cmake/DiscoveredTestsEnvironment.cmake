# Sets the environment of tests that gtest_discover_tests found. Its own
# PROPERTIES option writes each item of a list as an argument of its own, so an
# ENVIRONMENT of more than one setting keeps only the first and takes the rest
# for property names. Instead, a script CTest reads after the discovered list
# sets them on each test of it.
# Usage: wisplet_discovered_tests_environment(TEST_LIST NAME=VALUE...)
function(wisplet_discovered_tests_environment test_list)
  string(JOIN ";" environment ${ARGN})
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${test_list}_environment.cmake")
  file(WRITE "${script}"
    "foreach(test IN LISTS ${test_list})\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
