; The programs of this install that are running are closed before their files are touched, the way
; their own closing path runs at any close request (WM_CLOSE): the pet removes its tray icon and
; stores its setting, the game ends its round. One copy for the installer and one, prefixed "un.",
; for the uninstaller, as NSIS requires.
;   $R0 the window class, $R1 the program's full path, $R8 the name shown to the user.

!define /ifndef WM_CLOSE 0x0010
!define /ifndef SYNCHRONIZE 0x00100000
!define /ifndef PROCESS_QUERY_LIMITED_INFORMATION 0x1000
; Long enough for a pet under load to store its setting; a program that takes longer is named.
!define CLOSE_WAIT_MS 20000

!macro DEFINE_RUNNING_PROGRAMS PREFIX

; $R2: a top-level window of class $R0 whose process runs $R1, else 0; $R3 its process id.
Function ${PREFIX}FindRunning
  StrCpy $R2 0
  ${Do}
    System::Call 'user32::FindWindowExW(p 0, p R2, w R0, p 0) p.R2'
    ${If} $R2 = 0
      Return
    ${EndIf}
    System::Call 'user32::GetWindowThreadProcessId(p R2, *i .R3)'
    System::Call 'kernel32::OpenProcess(i ${PROCESS_QUERY_LIMITED_INFORMATION}, i 0, i R3) p.R4'
    ${If} $R4 <> 0
      StrCpy $R6 ""
      System::Call 'kernel32::QueryFullProcessImageNameW(p R4, i 0, w .R6, *i ${NSIS_MAX_STRLEN})'
      System::Call 'kernel32::CloseHandle(p R4)'
      ; StrCmp, and so ==, ignores letter case, as Windows' paths do.
      ${If} $R6 == $R1
        Return
      ${EndIf}
    ${EndIf}
  ${Loop}
FunctionEnd

; Closes every running copy of $R1; asks first, except in a silent run. Aborts when the user
; cancels or a copy does not end.
Function ${PREFIX}CloseRunning
  StrCpy $R9 ""
  ${Do}
    Call ${PREFIX}FindRunning
    ${If} $R2 = 0
      Return
    ${EndIf}
    ${If} $R9 == ""
      MessageBox MB_OKCANCEL|MB_ICONINFORMATION "$R8 is running. It will be closed now, as when you sign out, and keeps its settings." /SD IDOK IDOK +2
      Abort "$R8 is still running: nothing was changed."
      StrCpy $R9 asked
    ${EndIf}
    DetailPrint "Closing $R8 ($R1)"
    System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i R3) p.R4'
    System::Call 'user32::PostMessageW(p R2, i ${WM_CLOSE}, p 0, p 0)'
    System::Call 'kernel32::WaitForSingleObject(p R4, i ${CLOSE_WAIT_MS}) i.R5'
    System::Call 'kernel32::CloseHandle(p R4)'
    ${If} $R5 <> 0
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R8 did not close. Close it yourself, then choose Retry." /SD IDCANCEL IDRETRY +2
      Abort "$R8 did not close: nothing more was changed."
    ${EndIf}
  ${Loop}
FunctionEnd

; Both programs of the install folder.
Function ${PREFIX}CloseRunningPrograms
  StrCpy $R0 "QUIBBLONfrmMain"
  StrCpy $R1 "$INSTDIR\QUIBBLON.exe"
  StrCpy $R8 "Quibblon"
  Call ${PREFIX}CloseRunning
  StrCpy $R0 "BonkadoofrmMain"
  StrCpy $R1 "$INSTDIR\Bonkadoo.exe"
  StrCpy $R8 "Bonkadoo"
  Call ${PREFIX}CloseRunning
FunctionEnd

!macroend
