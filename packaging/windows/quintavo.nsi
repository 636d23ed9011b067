; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer. By default it installs for the current user alone, into
; %LOCALAPPDATA%\Programs\Quintavo, without administrator rights, so that a teacher can add
; projects to the installed jclic folder. /ALLUSERS, from an administrator's prompt,
; installs for every user into Program Files. /D=FOLDER, last on the command line, chooses
; the folder. The uninstaller removes exactly what was installed: a project a teacher
; added stays, and so does the jclic folder that holds it.
;
; makensis defines: VERSION (1.0.0), NAME_VERSION (1.0, the version in the program's name),
; PORTABLE (the portable folder to install), OUTFILE,
; INSTALL_LIST and REMOVE_LIST (the demo projects' File and Delete lines), and ICON (the
; application icon).

; A 64-bit installer for a 64-bit program.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Quintavo ${NAME_VERSION}"
!define UNINSTALLER "desinstalar.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quintavo"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1034 "ProductName" "Quintavo"
VIAddVersionKey /LANG=1034 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "FileDescription" "Instalador de ${PRODUCT}"
VIAddVersionKey /LANG=1034 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quintavo.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LEEME.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

; 1 when installing or uninstalling for every user.
Var AllUsers

; SELECT_USERS: reads /ALLUSERS and sets the shell folders ($SMPROGRAMS, ...) to match.
; For every user it needs an administrator; without one it says so and ends with code 740,
; Windows' "the operation requires elevation".
!macro SELECT_USERS
    StrCpy $AllUsers 0
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/ALLUSERS" $1
    ${IfNot} ${Errors}
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
            MessageBox MB_OK|MB_ICONSTOP "Para instalar para todos los usuarios hace falta ser administrador." /SD IDOK
            SetErrorLevel 740
            Quit
        ${EndIf}
        StrCpy $AllUsers 1
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
!macroend

; The uninstall entry lives beside the shell folders: HKLM for every user, HKCU otherwise.
!macro WRITE_UNINSTALL_ENTRY ROOT FLAG
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quintavo.exe"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"${FLAG}'
    WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}"${FLAG} /S'
    WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "EstimatedSize" $0
!macroend

Function .onInit
    !insertmacro SELECT_USERS
    ; /D= sets the folder before this runs; otherwise the default for the chosen users.
    ${If} $INSTDIR == ""
        ${If} $AllUsers == 1
            StrCpy $INSTDIR "$PROGRAMFILES64\Quintavo"
        ${Else}
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Quintavo"
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Quintavo"
    SetOutPath "$INSTDIR"
    File "${PORTABLE}\quintavo.exe"
    File "${PORTABLE}\Hwarrow.cur"
    File "${PORTABLE}\LEEME.txt"
    SetOutPath "$INSTDIR\jclic"
    !include "${INSTALL_LIST}"

    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    ; The shortcut starts the launcher in its own folder.
    CreateShortCut "${SHORTCUT}" "$INSTDIR\quintavo.exe" "" "$INSTDIR\quintavo.exe" 0 SW_SHOWNORMAL "" "${PRODUCT}"

    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    ${If} $AllUsers == 1
        !insertmacro WRITE_UNINSTALL_ENTRY HKLM " /ALLUSERS"
    ${Else}
        !insertmacro WRITE_UNINSTALL_ENTRY HKCU ""
    ${EndIf}
SectionEnd

Function un.onInit
    !insertmacro SELECT_USERS
FunctionEnd

Section "Uninstall"
    Delete "${SHORTCUT}"
    Delete "$INSTDIR\quintavo.exe"
    Delete "$INSTDIR\Hwarrow.cur"
    Delete "$INSTDIR\LEEME.txt"
    !include "${REMOVE_LIST}"
    ; Only when empty: projects a teacher added keep their folder.
    RMDir "$INSTDIR\jclic"
    ${If} $AllUsers == 1
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${Else}
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
SectionEnd
