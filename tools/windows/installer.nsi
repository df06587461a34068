; The Windows installer of harmonic-stands, built by tools/windows/build:
;   makensis -DVERSION=1.0 -DOUTFILE=... -DFILES=<folder with install.nsh,
;            uninstall.nsh> -DSIZE_KB=... -DICON=... installer.nsi
;
; A per-machine install into Program Files, Start-menu shortcuts for the
; program and its projector mode, an entry among the installed programs,
; an uninstaller that removes exactly the files it installed. Both run
; silently with /S (a lab administrator deploys a room by script); the
; exit code is 0 on success and 740 without administrator rights.
; Installing over an earlier version first runs that version's own
; uninstaller, so one entry and one set of files remain.

; A 64-bit installer for a 64-bit program (Debian's nsis has these stubs);
; it runs under wine64 alone, too.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

!define PRODUCT "Harmonic Stands"
!define PUBLISHER "Kortiwan"
!define EXE "harmonic-stands.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\harmonic-stands"
!define ERROR_ELEVATION_REQUIRED 740

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${PUBLISHER}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the language of Windows: Russian, or else English.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString NeedAdmin ${LANG_ENGLISH} "${PRODUCT} is installed for all users of this computer, into Program Files: please run the installer as an administrator (right-click, $\"Run as administrator$\")."
LangString NeedAdmin ${LANG_RUSSIAN} "${PRODUCT} устанавливается для всех пользователей компьютера, в папку Program Files: запустите установщик от имени администратора (правой кнопкой мыши, $\"Запуск от имени администратора$\")."
LangString UnNeedAdmin ${LANG_ENGLISH} "Removing ${PRODUCT} needs administrator rights."
LangString UnNeedAdmin ${LANG_RUSSIAN} "Для удаления ${PRODUCT} нужны права администратора."
LangString Need64 ${LANG_ENGLISH} "${PRODUCT} needs a 64-bit Windows."
LangString Need64 ${LANG_RUSSIAN} "Для ${PRODUCT} нужна 64-разрядная Windows."
LangString OldFailed ${LANG_ENGLISH} "The installed version of ${PRODUCT} could not be removed."
LangString OldFailed ${LANG_RUSSIAN} "Не удалось удалить установленную версию ${PRODUCT}."
; The shortcuts. Both languages' names are removed on uninstall, whichever
; language the installer spoke.
LangString LinkProgram ${LANG_ENGLISH} "Harmonic Stands"
LangString LinkProgram ${LANG_RUSSIAN} "Гармонические колебания"
LangString LinkProjector ${LANG_ENGLISH} "Harmonic Stands (projector)"
LangString LinkProjector ${LANG_RUSSIAN} "Гармонические колебания (проектор)"
LangString LinkProjectorInfo ${LANG_ENGLISH} "The program enlarged for a projector"
LangString LinkProjectorInfo ${LANG_RUSSIAN} "Программа, увеличенная для проектора"

!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"

!macro RequireAdmin message
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "admin"
    MessageBox MB_OK|MB_ICONSTOP "${message}" /SD IDOK
    SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
    Quit
  ${EndIf}
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "$(Need64)" /SD IDOK
    SetErrorLevel 1
    Quit
  ${EndIf}
  !insertmacro RequireAdmin "$(NeedAdmin)"
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; An earlier install (any version) is removed by its own uninstaller, run
; in place, keeping the users' settings.
Function RemoveEarlierInstall
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 == ""
    Return
  ${EndIf}
  ${IfNot} ${FileExists} "$1\${UNINSTALLER}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    Return
  ${EndIf}
  DetailPrint "$1\${UNINSTALLER}"
  ClearErrors
  ExecWait '"$1\${UNINSTALLER}" /S /KEEPSETTINGS _?=$1' $2
  ${If} ${Errors}
  ${OrIf} $2 != 0
    MessageBox MB_OK|MB_ICONSTOP "$(OldFailed)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  ; Run in place, the old uninstaller cannot delete itself.
  Delete "$1\${UNINSTALLER}"
  RMDir "$1"
FunctionEnd

Section "Install"
  Call RemoveEarlierInstall

  !include "${FILES}\install.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\$(LinkProgram).lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
  CreateShortcut "${MENU_FOLDER}\$(LinkProjector).lnk" "$INSTDIR\${EXE}" "--projector" "$INSTDIR\${EXE}" 0 \
    SW_SHOWNORMAL "" "$(LinkProjectorInfo)"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\${EXE}$\",0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\${UNINSTALLER}$\""
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\${UNINSTALLER}$\" /S"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://kortiwan.example/"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  !insertmacro RequireAdmin "$(UnNeedAdmin)"
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Uninstall"
  !include "${FILES}\uninstall.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"

  Delete "${MENU_FOLDER}\Harmonic Stands.lnk"
  Delete "${MENU_FOLDER}\Harmonic Stands (projector).lnk"
  Delete "${MENU_FOLDER}\Гармонические колебания.lnk"
  Delete "${MENU_FOLDER}\Гармонические колебания (проектор).lnk"
  RMDir "${MENU_FOLDER}"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  ; The language chosen in the menu, kept per user in
  ; %APPDATA%\kortiwan\harmonic-stands.ini: the uninstalling user's goes
  ; too, unless a newer version is being installed over this one.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/KEEPSETTINGS" $1
  ${If} ${Errors}
    SetShellVarContext current
    Delete "$APPDATA\kortiwan\harmonic-stands.ini"
    RMDir "$APPDATA\kortiwan"
    SetShellVarContext all
  ${EndIf}
SectionEnd
