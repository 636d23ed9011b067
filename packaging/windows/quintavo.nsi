; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup. Run with an administrator's rights (elevated, or as SYSTEM from a
; deployment tool, silently or not) it installs for every user into Program Files;
; otherwise for the current user alone into %LOCALAPPDATA%\Programs\Quintavo, where the
; teacher can add projects. /ALLUSERS and /CURRENTUSER force either; /D=FOLDER, last,
; chooses the folder; /TEACHERS=GROUP, for every user, lets that Windows group (a name,
; DOMAIN\name or a SID as *S-1-...; no double quote or control character) modify jclic\
; alone. Installing again over an install keeps what the teacher changed there: a demo
; project deleted stays deleted, an edited LEEME.txt stays as edited.
;
; For every user, it refuses a folder that exists and is neither the Administrators' nor
; SYSTEM's (a user may have made it, and put anything in it), and a jclic that is a link
; or junction (writing through it would write elsewhere); gives the folder an access list
; of its own (SYSTEM and Administrators full control, Users read and run); and adds an
; inbound Windows Firewall rule blocking TCP port 5872, where JClic takes projects from
; anyone who asks, which the uninstaller removes. A failure to add the rule is logged and
; changes nothing else. The finish page offers to start Quintavo only to a user's own
; install: started from here it would have the installer's administrator rights.
;
; makensis defines, besides those of quintavo.nsh: PORTABLE (the portable folder to
; install), UNINSTALLER_EXE (desinstalar.exe, built from desinstalar.nsi) and
; INSTALL_LIST (a DEMO_PROJECT line for each demo project).

!include quintavo.nsh
!include MUI2.nsh

; An install for every user: SYSTEM and the Administrators full control, Users read and
; run, nothing inherited; what is made below inherits it.
!define INSTALL_FOLDER_ACL "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"

; It asks for no elevation: whoever runs it elevated (an administrator, SYSTEM under a
; deployment tool) gets the install for the whole machine, anybody else one of their own.
RequestExecutionLevel user

ShowInstDetails nevershow
VIAddVersionKey /LANG=1034 "FileDescription" "Instalador de ${PRODUCT}"

!define MUI_ICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartLauncher
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LEEME.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShown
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
    Push $Teachers
    Call FitsOnTheLine
    Pop $1
    ${If} $1 != 1
        MessageBox MB_OK|MB_ICONSTOP "El grupo de /TEACHERS no puede llevar comillas ni caracteres de control: $Teachers" /SD IDOK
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

; 1 on the stack when the text on it holds no double quote and no control character, which
; would end or split it on a command line; 0 otherwise.
Function FitsOnTheLine
    Exch $R0
    Push $R1
    Push $R2
    Push $R3
    StrCpy $R1 '"'
    ${For} $R2 1 31
        IntFmt $R3 "%c" $R2
        StrCpy $R1 "$R1$R3"
    ${Next}
    IntFmt $R3 "%c" 127
    StrCpy $R1 "$R1$R3"
    StrCpy $R3 1
    ${Do}
        StrCpy $R2 $R0 1
        ${If} $R2 == ""
            ${Break}
        ${EndIf}
        StrCpy $R0 $R0 "" 1
        Push $R1
        Push $R2
        Call HoldsCharacter
        Pop $R2
        ${If} $R2 == 1
            StrCpy $R3 0
            ${Break}
        ${EndIf}
    ${Loop}
    StrCpy $R0 $R3
    Pop $R3
    Pop $R2
    Pop $R1
    Exch $R0
FunctionEnd

; Stack: a character, then a text under it; leaves 1 when the text holds the character.
Function HoldsCharacter
    Exch $R0
    Exch
    Exch $R1
    Push $R2
    StrCpy $R2 0
    ${Do}
        StrCpy $R2 $R1 1
        ${If} $R2 == ""
            StrCpy $R0 0
            ${Break}
        ${EndIf}
        ${If} $R2 S== $R0
            StrCpy $R0 1
            ${Break}
        ${EndIf}
        StrCpy $R1 $R1 "" 1
    ${Loop}
    Pop $R2
    Pop $R1
    Exch $R0
FunctionEnd

; Ends the setup, having changed nothing, when installing for every user into a folder
; that exists and is owned by neither the Administrators nor SYSTEM, or whose jclic is a
; link or junction.
Function RefuseUnsafeFolder
    System::Call 'kernel32::GetFileAttributesW(w "$INSTDIR\jclic") i .r0'
    ${If} $0 != -1
        IntOp $0 $0 & 0x400 ; FILE_ATTRIBUTE_REPARSE_POINT
        ${If} $0 != 0
            MessageBox MB_OK|MB_ICONSTOP "La carpeta $INSTDIR\jclic es un enlace a otra carpeta: no se instala nada a través de ella." /SD IDOK
            SetErrorLevel ${EXIT_LINKED_FOLDER}
            Quit
        ${EndIf}
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\*.*"
        System::Call 'advapi32::GetNamedSecurityInfoW(w "$INSTDIR", i 1, i 1, *p .r1, p 0, p 0, p 0, *p .r2) i .r0'
        StrCpy $3 0
        ${If} $0 == 0
            System::Call 'advapi32::IsWellKnownSid(p r1, i 26) i .r3' ; the Administrators
            ${If} $3 == 0
                System::Call 'advapi32::IsWellKnownSid(p r1, i 22) i .r3' ; SYSTEM
            ${EndIf}
            System::Call 'kernel32::LocalFree(p r2)'
        ${EndIf}
        ${If} $3 == 0
            MessageBox MB_OK|MB_ICONSTOP "La carpeta $INSTDIR ya existe y no es de los administradores: otro usuario podría cambiar lo que se instale en ella. Elija otra carpeta o bórrela antes." /SD IDOK
            SetErrorLevel ${EXIT_UNSAFE_FOLDER}
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

; A new install folder is made with its own access list from the first moment: C:\ lets
; every user change what is made below it, until the list is set. One that someone made
; since it was checked is refused.
Function MakeInstallFolder
    ${If} ${FileExists} "$INSTDIR\*.*"
        Return
    ${EndIf}
    ${GetParent} "$INSTDIR" $1
    CreateDirectory "$1"
    !insertmacro MAKE_FOLDER_WITH_ACL "$INSTDIR" "${INSTALL_FOLDER_ACL}" $2
    ${If} $2 != 1
        MessageBox MB_OK|MB_ICONSTOP "No se ha podido crear la carpeta $INSTDIR, o alguien la ha creado mientras tanto: no se instala nada en ella." /SD IDOK
        SetErrorLevel ${EXIT_UNSAFE_FOLDER}
        Quit
    ${EndIf}
FunctionEnd

; The folder's own access list, not inherited from where it lies (C:\ gives every user
; the right to change what is below it). /L works on a link itself, never on where it points.
Function ProtectFolder
    nsExec::Exec '"$SYSDIR\icacls.exe" "$INSTDIR" /inheritance:r /grant:r *S-1-5-18:(OI)(CI)F *S-1-5-32-544:(OI)(CI)F *S-1-5-32-545:(OI)(CI)RX /L /Q'
    Pop $0
    ${If} $0 != 0
        MessageBox MB_OK|MB_ICONSTOP "No se ha podido proteger la carpeta $INSTDIR (icacls: $0): no se instala nada en ella." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
FunctionEnd

Function StartLauncher
    ${If} $Scope != "todos"
        Exec '"$INSTDIR\quintavo.exe"'
    ${EndIf}
FunctionEnd

Function FinishShown
    ${If} $Scope == "todos"
        SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
        ShowWindow $mui.FinishPage.Run ${SW_HIDE}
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
    ${If} $Scope == "todos"
        Call RefuseUnsafeFolder
        Call MakeInstallFolder
        Call ProtectFolder
    ${EndIf}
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
        nsExec::Exec '"$SYSDIR\icacls.exe" "$INSTDIR\jclic" /grant "$Teachers:(OI)(CI)M" /L /Q'
        Pop $0
        ${If} $0 != 0
            MessageBox MB_OK|MB_ICONSTOP "No se ha podido dar al grupo $Teachers permiso para cambiar la carpeta jclic (icacls: $0)." /SD IDOK
            SetErrorLevel 2
        ${EndIf}
    ${EndIf}
    ${If} $Scope == "todos"
        !insertmacro UNBLOCK_JCLIC_PORT
        nsExec::ExecToLog '"$SYSDIR\netsh.exe" advfirewall firewall add rule name="${FIREWALL_RULE}" dir=in action=block protocol=TCP localport=5872'
        Pop $0
        ${If} $0 != 0
            DetailPrint "No se ha podido añadir la regla del cortafuegos que cierra el puerto 5872 de JClic (netsh: $0)."
        ${EndIf}
    ${EndIf}
SectionEnd
