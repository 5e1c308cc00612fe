# The per-user installer, wisplet-<version>-setup.exe, made with NSIS from
# wisplet.exe and the read-me (with Windows' line ends). Included by the Windows program's build, so
# the same build makes both.
find_program(WISPLET_MAKENSIS makensis REQUIRED)

# The maker, as the version resource names it (CompanyName).
set(WISPLET_PUBLISHER "Brantwick")
set(WISPLET_SETUP_EXE "${PROJECT_BINARY_DIR}/wisplet-${PROJECT_VERSION}-setup.exe")
set(nsis_script "${CMAKE_CURRENT_LIST_DIR}/wisplet.nsi")
add_custom_command(
  OUTPUT "${WISPLET_SETUP_EXE}"
  COMMAND "${WISPLET_MAKENSIS}" -V2 -WX -NOCD -INPUTCHARSET UTF8
          "-DVERSION=${PROJECT_VERSION}" "-DPUBLISHER=${WISPLET_PUBLISHER}"
          "-DRIGHTS=${WISPLET_RIGHTS_NOTICE}"
          "-DAPPID=${WISPLET_APP_ID}" "-DPROGRAM=$<TARGET_FILE:wisplet>"
          "-DREADME=${PROJECT_BINARY_DIR}/Readme.txt"
          "-DICON=${PROJECT_SOURCE_DIR}/resources/wisplet.ico"
          "-DOUTFILE=${WISPLET_SETUP_EXE}" "${nsis_script}"
  DEPENDS wisplet "${nsis_script}" "${PROJECT_BINARY_DIR}/Readme.txt"
          "${PROJECT_SOURCE_DIR}/resources/wisplet.ico"
  COMMENT "Making the installer wisplet-${PROJECT_VERSION}-setup.exe"
  VERBATIM)
add_custom_target(wisplet_installer ALL DEPENDS "${WISPLET_SETUP_EXE}")
