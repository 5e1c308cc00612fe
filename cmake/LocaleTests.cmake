# Registers a GoogleTest program's tests once as they are and once more under
# each locale of tests/locales.txt, named with it in front ("de_DE."), since
# no conversion between text and numbers may depend on the user's locale:
# German writes 1.5 as "1,5", Turkish upper-cases "i" to a dotted capital.
# Further arguments are NAME=VALUE settings of the environment for them all.
# A parameterized case is named by its instance name alone ("Suite.Test/Name"),
# without the "# GetParam() = ..." that GoogleTest lists after it.
include("${CMAKE_CURRENT_LIST_DIR}/DiscoveredTestsEnvironment.cmake")

function(wisplet_discover_tests_in_locales target)
  set(environment ${ARGN})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       TEST_LIST ${target}_as_is)
  if(environment)
    wisplet_discovered_tests_environment(${target}_as_is ${environment})
  endif()
  file(STRINGS "${PROJECT_SOURCE_DIR}/tests/locales.txt" lines REGEX "^[a-z]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " .*" "" locale "${line}")
    string(REGEX REPLACE "\\..*" "" language "${locale}")
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         TEST_PREFIX "${language}."
                         TEST_LIST ${target}_${language})
    wisplet_discovered_tests_environment(${target}_${language}
      ${environment} LC_ALL=${locale} LANG=${locale})
  endforeach()
endfunction()
