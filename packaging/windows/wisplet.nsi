; The per-user Windows installer: no administrator rights, the program in
; %LOCALAPPDATA%\Programs\Wisplet, a Start-menu entry, start at sign-in, an
; entry in Settings > Apps. A running Wisplet is asked to end as its Exit does
; (wisplet.exe --exit), never killed, so its settings are saved.
;
; Built by CMake (installer.cmake), which defines VERSION, PUBLISHER, RIGHTS,
; APPID, PROGRAM, README, ICON and OUTFILE.
;
; Command line: /S installs silently, with start at sign-in, and starts
; Wisplet. The uninstaller's /S keeps the settings; /REMOVESETTINGS (with or
; without /S) removes them too.

Unicode true
SetCompressor /SOLID lzma
; The files keep no build time, so the same program makes the same installer.
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include Sections.nsh
!include FileFunc.nsh

!define PRODUCT "Wisplet"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define APPROVED_KEY "Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APPID}"
!define SETTINGS_KEY "Software\Brantwick\Wisplet"
; The running program's message-only window, of a class named after the
; application ID (HWND_MESSAGE is -3).
!define MESSAGE_ONLY -3

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${RIGHTS}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\wisplet.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT} now"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishPageShow

Var wasRunning ; a Wisplet ran when the installer began replacing it
Var started    ; the installer has started the installed program

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Asks the running Wisplet, if any, to end as its Exit does, with PROGRAM's
; --exit, which waits until it has. Offers to try again when it stays (one
; running as administrator takes no requests from here); gives up in silence
; when silent.
!macro EndRunningWisplet PROGRAM
  ${Do}
    FindWindow $0 "${APPID}" "" ${MESSAGE_ONLY}
    ${If} $0 == 0
      ${Break}
    ${EndIf}
    DetailPrint "Asking the running ${PRODUCT} to end"
    ExecWait '"${PROGRAM}" --exit' $1
    FindWindow $0 "${APPID}" "" ${MESSAGE_ONLY}
    ${If} $0 == 0
      ${Break}
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${PRODUCT} is still running. End it with Exit in its tray menu, then choose Retry." \
      /SD IDCANCEL IDRETRY +2
    Abort "${PRODUCT} is still running."
  ${Loop}
!macroend

Section "${PRODUCT}" SecProgram
  SectionIn RO
  StrCpy $wasRunning 0
  FindWindow $0 "${APPID}" "" ${MESSAGE_ONLY}
  ${If} $0 != 0
    StrCpy $wasRunning 1
    ; The installed copy speaks the running one's language; a first install
    ; over a portable copy asks with the new program.
    ${If} ${FileExists} "$INSTDIR\wisplet.exe"
      !insertmacro EndRunningWisplet "$INSTDIR\wisplet.exe"
    ${Else}
      InitPluginsDir
      SetOutPath "$PLUGINSDIR"
      File "/oname=wisplet.exe" "${PROGRAM}"
      !insertmacro EndRunningWisplet "$PLUGINSDIR\wisplet.exe"
    ${EndIf}
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "/oname=wisplet.exe" "${PROGRAM}"
  File "/oname=Readme.txt" "${README}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\wisplet.exe" "" "$INSTDIR\wisplet.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\wisplet.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Start ${PRODUCT} when I sign in" SecSignIn
  WriteRegStr HKCU "${RUN_KEY}" "${PRODUCT}" '"$INSTDIR\wisplet.exe"'
  ; Task Manager's Startup tab disables a Run entry here; the person just
  ; asked for it, so it is enabled again.
  DeleteRegValue HKCU "${APPROVED_KEY}" "${PRODUCT}"
SectionEnd

Section "-Start again"
  ${IfNot} ${SectionIsSelected} ${SecSignIn}
    DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  ${EndIf}
  ; The program that ran before runs again; a silent install starts it
  ; (there is no finish page to ask on).
  StrCpy $started 0
  ${If} $wasRunning == 1
  ${OrIf} ${Silent}
    Exec '"$INSTDIR\wisplet.exe"'
    StrCpy $started 1
  ${EndIf}
SectionEnd

; Started already: the finish page offers no second start, which would only
; open the options window.
Function FinishPageShow
  ${If} $started == 1
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${EndIf}
FunctionEnd

Section "un.${PRODUCT}" SecUnProgram
  SectionIn RO
  !insertmacro EndRunningWisplet "$INSTDIR\wisplet.exe"
  Delete "$INSTDIR\wisplet.exe"
  Delete "$INSTDIR\Readme.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
  DeleteRegValue HKCU "${APPROVED_KEY}" "${PRODUCT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Also remove my ${PRODUCT} settings" SecUnSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Brantwick"
SectionEnd

Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecUnSettings}
  ${EndIf}
FunctionEnd
