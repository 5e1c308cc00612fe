# Text files for Windows users end their lines with CR LF: older Notepads show
# a file with bare LFs as one long line. The sources keep LF.
function(write_with_windows_line_ends from to)
  file(READ "${from}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${to}" "${text}")
endfunction()

# As a script: cmake -DFROM=... -DTO=... -P WindowsLineEnds.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  write_with_windows_line_ends("${FROM}" "${TO}")
endif()
