# Makes the Windows zip: wisplet.exe and its Readme.txt (with Windows line
# ends, for older Notepads), both dated with the release date. Does nothing
# but say so when wisplet.exe is not built.
# Usage: cmake -DPROGRAM=... -DREADME=... -DZIP=... -DDATE=YYYY-MM-DD -P windows_zip.cmake
if(NOT EXISTS "${PROGRAM}")
  message(STATUS "wisplet.exe not built (${PROGRAM}): no Windows zip made")
  return()
endif()
set(stage "${ZIP}.files")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}")
file(COPY_FILE "${PROGRAM}" "${stage}/wisplet.exe")
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/WindowsLineEnds.cmake")
write_with_windows_line_ends("${README}" "${stage}/Readme.txt")
file(REMOVE "${ZIP}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip "--mtime=${DATE} 00:00:00 UTC"
          wisplet.exe Readme.txt
  WORKING_DIRECTORY "${stage}"
  RESULT_VARIABLE failed)
file(REMOVE_RECURSE "${stage}")
if(failed)
  message(FATAL_ERROR "cannot make ${ZIP}")
endif()
message(STATUS "Windows zip: ${ZIP}")
