# The application ID in reverse-domain form, as the freedesktop specifications
# want it for the bus name, the desktop entry, the AppStream component and the
# icon: the host of the maker's web address reversed, without "www.", then the
# program's name ("https://www.brantwick.example/wisplet" gives
# "example.brantwick.Wisplet"). Characters a bus name refuses become "_".
function(wisplet_app_id web_address out_var)
  string(REGEX MATCH "^[A-Za-z][A-Za-z0-9+.-]*://([^/:?#]+)" matched "${web_address}")
  if(matched STREQUAL "")
    message(FATAL_ERROR "WISPLET_WEB_ADDRESS has no host: ${web_address}")
  endif()
  string(TOLOWER "${CMAKE_MATCH_1}" host)
  string(REGEX REPLACE "^www\\." "" host "${host}")
  string(REPLACE "." ";" labels "${host}")
  list(REVERSE labels)
  set(parts "")
  foreach(label IN LISTS labels)
    string(REGEX REPLACE "[^A-Za-z0-9_]" "_" label "${label}")
    if(label MATCHES "^[0-9]")
      set(label "_${label}")
    endif()
    list(APPEND parts "${label}")
  endforeach()
  list(APPEND parts Wisplet)
  list(JOIN parts "." id)
  set(${out_var} "${id}" PARENT_SCOPE)
endfunction()
