# The build date as the About window shows it ("Dec 3, 2026") and as ISO
# (2026-12-03, for the package's metadata): the date of the last commit of the
# source, else SOURCE_DATE_EPOCH, else "unknown" (and 1970-01-01).
function(wisplet_build_date out_var iso_var)
  find_package(Git QUIET)
  set(iso "")
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%cs
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE iso OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET RESULT_VARIABLE git_result)
    if(NOT git_result EQUAL 0)
      set(iso "")
    endif()
  endif()
  if(iso STREQUAL "" AND DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP iso "%Y-%m-%d" UTC)
  endif()
  if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    set(${out_var} "unknown" PARENT_SCOPE)
    set(${iso_var} "1970-01-01" PARENT_SCOPE)
    return()
  endif()
  set(${iso_var} "${iso}" PARENT_SCOPE)
  set(year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  set(names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR index "${month} - 1")
  list(GET names ${index} name)
  set(${out_var} "${name} ${day}, ${year}" PARENT_SCOPE)
endfunction()
