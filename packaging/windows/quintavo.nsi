; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup. Run with an administrator's rights (elevated, or as SYSTEM from a
; deployment tool, silently or not) it installs for every user into Program Files;
; otherwise for the current user alone into %LOCALAPPDATA%\Programs\Quintavo, where the
; teacher can add projects. /ALLUSERS and /CURRENTUSER force either; /D=FOLDER, last,
; chooses the folder; /TEACHERS=GROUP, for every user, lets that Windows group modify
; jclic\ alone. Installing again over an install keeps what the teacher changed there: a
; demo project deleted stays deleted, an edited LEEME.txt stays as edited.
;
; makensis defines, besides those of quintavo.nsh: PORTABLE (the portable folder to
; install), UNINSTALLER_EXE (desinstalar.exe, built from desinstalar.nsi) and
; INSTALL_LIST (a DEMO_PROJECT line for each demo project).

!include quintavo.nsh
!include MUI2.nsh

; It asks for no elevation: whoever runs it elevated (an administrator, SYSTEM under a
; deployment tool) gets the install for the whole machine, anybody else one of their own.
RequestExecutionLevel user

ShowInstDetails nevershow
VIAddVersionKey /LANG=1034 "FileDescription" "Instalador de ${PRODUCT}"

!define MUI_ICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quintavo.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LEEME.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "Spanish"

; "todos" or "usuario", and the group given by /TEACHERS=.
Var Scope
Var Teachers

Function .onInit
    ${GetParameters} $0
    !insertmacro IS_ADMIN $2
    StrCpy $Scope ""
    ClearErrors
    ${GetOptions} $0 "/ALLUSERS" $1
    ${IfNot} ${Errors}
        StrCpy $Scope "todos"
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/CURRENTUSER" $1
    ${IfNot} ${Errors}
        ${If} $Scope == "todos"
            MessageBox MB_OK|MB_ICONSTOP "/ALLUSERS y /CURRENTUSER no pueden ir juntos." /SD IDOK
            SetErrorLevel ${EXIT_BAD_OPTION}
            Quit
        ${EndIf}
        StrCpy $Scope "usuario"
    ${EndIf}
    ${If} $Scope == ""
        ${If} $2 == 1
            StrCpy $Scope "todos"
        ${Else}
            StrCpy $Scope "usuario"
        ${EndIf}
    ${ElseIf} $Scope == "todos"
    ${AndIf} $2 != 1
        MessageBox MB_OK|MB_ICONSTOP "Para instalar para todos los usuarios hace falta ser administrador." /SD IDOK
        SetErrorLevel ${EXIT_NEEDS_ADMIN}
        Quit
    ${EndIf}
    ClearErrors
    ${GetOptions} $0 "/TEACHERS=" $Teachers
    ${If} $Teachers != ""
    ${AndIf} $Scope != "todos"
        MessageBox MB_OK|MB_ICONSTOP "/TEACHERS solo sirve en una instalación para todos los usuarios." /SD IDOK
        SetErrorLevel ${EXIT_BAD_OPTION}
        Quit
    ${EndIf}
    !insertmacro USE_SCOPE $Scope

    ; /D= sets the folder before this runs; otherwise where this scope's install already
    ; is, or the scope's default.
    ${If} $INSTDIR == ""
        ${If} $Scope == "todos"
            ReadRegStr $INSTDIR HKLM "${UNINSTALL_KEY}" "InstallLocation"
        ${Else}
            ReadRegStr $INSTDIR HKCU "${UNINSTALL_KEY}" "InstallLocation"
        ${EndIf}
    ${EndIf}
    ${If} $INSTDIR == ""
        ${If} $Scope == "todos"
            StrCpy $INSTDIR "$PROGRAMFILES64\Quintavo"
        ${Else}
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Quintavo"
        ${EndIf}
    ${EndIf}
FunctionEnd

; A demo project is put in place unless an earlier install put it there and the teacher
; has deleted it since.
!macro DEMO_PROJECT NAME SOURCE
    ReadINIStr $0 "$INSTDIR\${RECORD}" "Proyectos de muestra" "${NAME}"
    ${If} $0 != "1"
    ${OrIf} ${FileExists} "$INSTDIR\jclic\${NAME}"
        File "/oname=${NAME}" "${SOURCE}"
        WriteINIStr "$INSTDIR\${RECORD}" "Proyectos de muestra" "${NAME}" "1"
    ${EndIf}
!macroend

Section "Quintavo"
    SetOutPath "$INSTDIR"
    !insertmacro REFUSE_WHILE_OPEN "Quintavo está abierto desde $INSTDIR. Ciérrelo y vuelva a ejecutar el instalador."
    ; The record in UTF-16, which keeps the accents of the projects' names.
    ${IfNot} ${FileExists} "$INSTDIR\${RECORD}"
        FileOpen $0 "$INSTDIR\${RECORD}" w
        FileWriteWord $0 0xFEFF
        FileClose $0
    ${EndIf}
    WriteINIStr "$INSTDIR\${RECORD}" "Instalacion" "Ambito" $Scope

    File "${PORTABLE}\quintavo.exe"
    File "${PORTABLE}\Hwarrow.cur"
    File "${UNINSTALLER_EXE}"
    ; JClic's HTML5 player, for when Java cannot start a project: always the setup's own.
    SetOutPath "$INSTDIR\player"
    File "${PORTABLE}\player\*.*"
    SetOutPath "$INSTDIR"
    !insertmacro README_UNCHANGED $1
    ${If} $1 == 1
    ${OrIfNot} ${FileExists} "$INSTDIR\LEEME.txt"
        File "${PORTABLE}\LEEME.txt"
        GetFileTime "$INSTDIR\LEEME.txt" $R1 $R2
        WriteINIStr "$INSTDIR\${RECORD}" "Instalacion" "LEEME" "$R1 $R2"
    ${EndIf}
    SetOutPath "$INSTDIR\jclic"
    !include "${INSTALL_LIST}"
    SetOutPath "$INSTDIR"

    ; The shortcut starts the launcher in its own folder.
    CreateShortCut "${SHORTCUT}" "$INSTDIR\quintavo.exe" "" "$INSTDIR\quintavo.exe" 0 SW_SHOWNORMAL "" "${PRODUCT}"

    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    ; The uninstall entry lives beside the shell folders: HKLM for every user, HKCU otherwise.
    !macro ENTRY ROOT
        WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
        WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
        WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quintavo.exe"
        WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
        WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "URLInfoAbout" "${ABOUT_URL}"
        WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "HelpLink" "${HELP_URL}"
        WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
        WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
        WriteRegStr ${ROOT} "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
        WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "NoModify" 1
        WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "NoRepair" 1
        WriteRegDWORD ${ROOT} "${UNINSTALL_KEY}" "EstimatedSize" $0
    !macroend
    ${If} $Scope == "todos"
        !insertmacro ENTRY HKLM
    ${Else}
        !insertmacro ENTRY HKCU
    ${EndIf}

    ${If} $Teachers != ""
        nsExec::Exec '"$SYSDIR\icacls.exe" "$INSTDIR\jclic" /grant "$Teachers:(OI)(CI)M"'
        Pop $0
        ${If} $0 != 0
            MessageBox MB_OK|MB_ICONSTOP "No se ha podido dar al grupo $Teachers permiso para cambiar la carpeta jclic (icacls: $0)." /SD IDOK
            SetErrorLevel 2
        ${EndIf}
    ${EndIf}
SectionEnd
