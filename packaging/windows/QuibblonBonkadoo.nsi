; The Windows installer of Quibblon and Bonkadoo: one 64-bit program that installs both for the
; current user, with no administrator rights, into the user's own programs folder (changeable).
; Built by the cross build (CMakeLists.txt here), which hands it its inputs:
;   makensis -DINPUTS=<build>/packaging/windows/installer-inputs.nsh QuibblonBonkadoo.nsi
; The inputs file names the staged files (STAGE), the icon (ICON), the pages' picture
; (SIDE_PICTURE), VERSION and OUTFILE; a -D on the command line comes first, so a test can make
; an older build from the same script.
; Silent with /S; /D=<folder> picks the folder, /STARTATSIGNIN starts the pet at sign-in (an
; install over one that starts it keeps that).

Unicode true
Target amd64-unicode
!include "${INPUTS}"

!define PRODUCT "Quibblon and Bonkadoo"
!define PUBLISHER "The Quibblon team"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\QuibblonBonkadoo"
!define RUN_AT_SIGN_IN_LINK "$SMSTARTUP\Quibblon.lnk"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "nsDialogs.nsh"
!include "${__FILEDIR__}\RunningPrograms.nsh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
; Installing again goes where the last install went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
; A file that cannot be written stops the install rather than being skipped.
AllowSkipFiles off
ManifestDPIAware true
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"
VIAddVersionKey /LANG=1033 "OriginalFilename" "${OUTFILE_NAME}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The pet's face on the first and last pages, not NSIS's own picture.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\QUIBBLON.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Quibblon"
!define MUI_FINISHPAGE_RUN_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
; The folder's whole path shows, from its drive on: the field would show its end.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowWholeFolder
!insertmacro MUI_PAGE_DIRECTORY
Page custom SignInPage SignInPageLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

!insertmacro DEFINE_RUNNING_PROGRAMS ""
; Whether the pet starts at sign-in: ${BST_CHECKED} or ${BST_UNCHECKED}.
Var startAtSignIn
Var startAtSignInBox
!insertmacro DEFINE_RUNNING_PROGRAMS "un."
Var leftBehind

Section "Quibblon and Bonkadoo" SecPrograms
  SectionIn RO
  ; A running pet or game of this install holds its program file open.
  Call CloseRunningPrograms
  ; The working folder of every shortcut made below: the pet finds its click in the current folder.
  SetOutPath "$INSTDIR"
  File "${STAGE}\QUIBBLON.exe"
  File "${STAGE}\click.wav"
  File "${STAGE}\Bonkadoo.exe"
  File "${STAGE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Quibblon.lnk" "$INSTDIR\QUIBBLON.exe" "" "$INSTDIR\QUIBBLON.exe" 0 \
    SW_SHOWNORMAL "" "Nibbet the penguin, a desktop pet"
  CreateShortcut "$SMPROGRAMS\Bonkadoo.lnk" "$INSTDIR\Bonkadoo.exe" "" "$INSTDIR\Bonkadoo.exe" 0 \
    SW_SHOWNORMAL "" "A twenty-second target game"
  ${If} $startAtSignIn == ${BST_CHECKED}
    CreateShortcut "${RUN_AT_SIGN_IN_LINK}" "$INSTDIR\QUIBBLON.exe" "" "$INSTDIR\QUIBBLON.exe" 0
  ${Else}
    Delete "${RUN_AT_SIGN_IN_LINK}"
  ${EndIf}
  Call WriteUninstallEntry
SectionEnd

; Off unless chosen; an install over one where it was chosen keeps it.
Function .onInit
  StrCpy $startAtSignIn ${BST_UNCHECKED}
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/STARTATSIGNIN" $1
  ${IfNot} ${Errors}
    StrCpy $startAtSignIn ${BST_CHECKED}
  ${EndIf}
  ${If} ${FileExists} "${RUN_AT_SIGN_IN_LINK}"
    StrCpy $startAtSignIn ${BST_CHECKED}
  ${EndIf}
FunctionEnd

; The sign-in choice: one check box, on a page of its own.
Function SignInPage
  !insertmacro MUI_HEADER_TEXT "Start at sign-in" "Whether Nibbet is there each time you sign in."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 30u "Quibblon can start by itself each time you sign in to Windows, so that Nibbet is on your desktop without being started. Installing again lets you change this."
  Pop $0
  ${NSD_CreateCheckbox} 0 40u 100% 12u "&Start Quibblon when I sign in"
  Pop $startAtSignInBox
  ${NSD_SetState} $startAtSignInBox $startAtSignIn
  nsDialogs::Show
FunctionEnd

Function SignInPageLeave
  ${NSD_GetState} $startAtSignInBox $startAtSignIn
FunctionEnd

; The folder field (1019) with its caret at the start, so that it shows the drive and not the end.
Function ShowWholeFolder
  FindWindow $0 "#32770" "" $HWNDPARENT
  GetDlgItem $1 $0 1019
  SendMessage $1 ${EM_SETSEL} 0 0
  SendMessage $1 ${EM_SCROLLCARET} 0 0
FunctionEnd

; The entry in the system's list of installed programs, for the current user.
Function WriteUninstallEntry
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\QUIBBLON.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "https://quibblon.example/"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
FunctionEnd

; RemoveFile PATH: deletes PATH; one that stays goes to $leftBehind with the system's reason.
!macro RemoveFile PATH
  Delete "${PATH}"
  ${If} ${FileExists} "${PATH}"
    System::Call 'kernel32::DeleteFileW(w "${PATH}") i.r0 ?e'
    Pop $1
    StrCpy $2 ""
    System::Call 'kernel32::FormatMessageW(i 0x1200, p 0, i r1, i 0, w .r2, i ${NSIS_MAX_STRLEN}, p 0)'
    StrCpy $leftBehind "$leftBehind$\r$\n${PATH}: $2"
  ${EndIf}
!macroend

; Every file and shortcut the install brought, and nothing else: the pet's saved setting
; (HKCU\Software\QUIBBLON) stays with the user, and a folder that holds files of the user's own
; stays too.
; Nothing is reported removed that is still there: a file that stays is named with the system's
; reason, the entry stays so that the uninstall can be run again, and the uninstall fails.
Section "Uninstall"
  Call un.CloseRunningPrograms
  StrCpy $leftBehind ""
  !insertmacro RemoveFile "$SMPROGRAMS\Quibblon.lnk"
  !insertmacro RemoveFile "$SMPROGRAMS\Bonkadoo.lnk"
  !insertmacro RemoveFile "${RUN_AT_SIGN_IN_LINK}"
  !insertmacro RemoveFile "$INSTDIR\QUIBBLON.exe"
  !insertmacro RemoveFile "$INSTDIR\click.wav"
  !insertmacro RemoveFile "$INSTDIR\Bonkadoo.exe"
  !insertmacro RemoveFile "$INSTDIR\LICENSE.txt"
  !insertmacro RemoveFile "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  ${If} $leftBehind != ""
    DetailPrint "Not removed:$leftBehind"
    MessageBox MB_OK|MB_ICONSTOP "These files of ${PRODUCT} could not be removed:$\r$\n$leftBehind" /SD IDOK
    SetErrorLevel 2
    Abort "Some files could not be removed."
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
