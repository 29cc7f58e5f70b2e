; The Windows installer of Ambrel Unit Converter (makensis from Debian's nsis package). The
; build passes the version, the programs, the licence, the README, the icon, the picture of the
; welcome and finish pages (164 by 314) and the output:
;   makensis -DVERSION=5.1.0 -DPROGRAMS=DIR -DLICENSE_FILE=FILE -DREADME_FILE=FILE -DICON=FILE
;            -DSIDE_PICTURE=FILE.bmp -DCATALOGUE_TEXTS=FILE.nsh -DOUTFILE=FILE installer.nsi
; For everyone (administrator: Program Files, the entry in Apps & features under HKLM, the
; Start menu of all users) or for the current user only (no administrator rights:
; %LOCALAPPDATA%\Programs, the entry under HKCU, the user's own Start menu), chosen on a page of
; its own or by /AllUsers and /CurrentUser; an existing installation's kind is the default.
; One installation at a time: installing into another folder first removes the one the entry
; names. Silent: setup.exe /S [/AllUsers|/CurrentUser] [/D=C:\Folder], uninstall.exe /S; both end
; with a status other than 0 when they could not do their work (2: a program of the
; installation is running).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUCT "Ambrel Unit Converter"
!define PUBLISHER "Ambrel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\AmbrelUnitConverter"

; The installer system's conventions for the two kinds of installation: the highest rights the
; user has, /AllUsers and /CurrentUser, the folder in Program Files or the user's programs, and
; the kind and the folder of an existing installation (its entry's InstallLocation) taken over.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

; The pages say "Ambrel Unit Converter"; the version stands on the branding line.
Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
; The version texts of each language stand in CATALOGUE_TEXTS, after the languages.

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The checkbox reads "Run Ambrel Unit Converter" in the installer's language (MUI's own text).
!define MUI_FINISHPAGE_RUN "$INSTDIR\UnitConverter.exe"
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UninstallWhat)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH

; Without a selection dialog the installer and the uninstaller take the language of the
; system's interface, English where it is none of these.
!include "installer-languages.nsh"
; The shortcut's comment and the version texts in each language, from the catalogues (the build
; writes them: cmake/windows-languages.py).
!include "${CATALOGUE_TEXTS}"

; Sets $0 to the name of the program when its file in $INSTDIR cannot be opened for writing,
; as a running program's file cannot.
!macro FIND_RUNNING program
  ${If} ${FileExists} "$INSTDIR\${program}"
    ClearErrors
    FileOpen $1 "$INSTDIR\${program}" a
    ${If} ${Errors}
      StrCpy $0 "${program}"
    ${Else}
      FileClose $1
    ${EndIf}
  ${EndIf}
!macroend

; Waits until neither program of the installation in $INSTDIR runs, so that nothing is removed
; or replaced while one does. Silent, or when the user cancels: aborts (status 2).
!macro WAIT_UNTIL_CLOSED un
  Function ${un}WaitUntilClosed
    Push $0
    Push $1
    retry:
    StrCpy $0 ""
    !insertmacro FIND_RUNNING "UnitConverter.exe"
    !insertmacro FIND_RUNNING "ambrel-convert.exe"
    ${If} $0 != ""
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
      SetErrorLevel 2
      Abort "$(StillRunning)"
    ${EndIf}
    Pop $1
    Pop $0
  FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_CLOSED ""
!insertmacro WAIT_UNTIL_CLOSED "un."

; An installation in another folder (the one the entry in Apps & features names) is removed
; first, by its own uninstaller run silently in place ("_?=" makes Setup wait for it), so that
; one installation exists at a time. Installing into the same folder installs over it.
Function RemoveEarlierInstallation
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == ""
  ${OrIf} $0 == $INSTDIR
  ${OrIfNot} ${FileExists} "$0\uninstall.exe"
    Return
  ${EndIf}
  ; Its programs closed first, with the same request as for this folder: the uninstaller, run
  ; silently, could only refuse.
  Push $INSTDIR
  StrCpy $INSTDIR $0
  Call WaitUntilClosed
  Pop $INSTDIR
  DetailPrint "$(RemovingEarlier)"
  ClearErrors
  ExecWait '"$0\uninstall.exe" /S _?=$0' $1
  ${If} ${Errors}
  ${OrIf} $1 != 0
    MessageBox MB_OK|MB_ICONSTOP "$(EarlierNotRemoved)" /SD IDOK
    SetErrorLevel 2
    Abort "$(EarlierNotRemoved)"
  ${EndIf}
  ; Run in place, the uninstaller cannot remove itself and its folder.
  Delete "$0\uninstall.exe"
  RMDir "$0"
FunctionEnd

; A folder given with /D stays: the kind's default folder and an existing installation's are
; only for when none is given.
Var GivenFolder
Function .onInit
  StrCpy $GivenFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $GivenFolder != ""
    StrCpy $INSTDIR $GivenFolder
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Install"
  SetRegView 64
  Call RemoveEarlierInstallation
  Call WaitUntilClosed
  SetOutPath "$INSTDIR"
  File "/oname=UnitConverter.exe" "${PROGRAMS}\UnitConverter.exe"
  File "/oname=ambrel-convert.exe" "${PROGRAMS}\ambrel-convert.exe"
  File "/oname=LICENSE.txt" "${LICENSE_FILE}"
  File "/oname=README.txt" "${README_FILE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\UnitConverter.exe" "" "" "" SW_SHOWNORMAL "" "$(ShortcutComment)"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\UnitConverter.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes one file of the installation; $R8 counts the files that stay, each named in the details.
!macro REMOVE_FILE file
  ClearErrors
  Delete "${file}"
  ${If} ${Errors}
    DetailPrint "$(NotRemoved) ${file}"
    IntOp $R8 $R8 + 1
  ${EndIf}
!macroend

; The entry and the shortcut go only when every file went: a failed uninstallation can be run
; again from Apps & features.
Section "Uninstall"
  SetRegView 64
  Call un.WaitUntilClosed
  StrCpy $R8 0
  !insertmacro REMOVE_FILE "$INSTDIR\UnitConverter.exe"
  !insertmacro REMOVE_FILE "$INSTDIR\ambrel-convert.exe"
  !insertmacro REMOVE_FILE "$INSTDIR\LICENSE.txt"
  !insertmacro REMOVE_FILE "$INSTDIR\README.txt"
  ; Run in place by a newer Setup ("_?="), the uninstaller is itself the file; Setup removes it.
  ${If} $EXEPATH != "$INSTDIR\uninstall.exe"
    !insertmacro REMOVE_FILE "$INSTDIR\uninstall.exe"
  ${EndIf}
  ${If} $R8 != 0
    MessageBox MB_OK|MB_ICONSTOP "$(FilesLeft)" /SD IDOK
    SetErrorLevel 2
    Abort "$(FilesLeft)"
  ${EndIf}
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; Last: files of the user's own in the folder keep it.
  RMDir "$INSTDIR"
SectionEnd
