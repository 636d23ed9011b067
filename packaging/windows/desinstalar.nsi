; SPDX-License-Identifier: GPL-3.0-or-later
; The uninstaller, desinstalar.exe in the install folder. It removes the install it sits
; in, for the scope that install recorded (every user or the current one, whatever its
; own command line says), and has done so when it returns: the program, its cursor, the
; HTML5 player's folder, the demo projects (never through a jclic that is a link), LEEME.txt
; unless a teacher edited it, the shortcut, the uninstall entry and, for every user, the
; firewall rule on JClic's port. Projects a teacher added stay, with the jclic folder that
; holds them. While the
; launcher of that folder runs it removes nothing and ends with EXIT_LAUNCHER_OPEN.
;
; It is a program of its own rather than NSIS's uninstaller, which starts a copy of itself
; and returns before that copy has done anything. A running program cannot delete its own
; file, so a copy of this one, started last, removes desinstalar.exe and the emptied folder
; once this one has ended. The copy runs from a folder it makes afresh in the temp folder,
; whose access list lets in only SYSTEM, the Administrators and the folder's owner (who
; runs this): SYSTEM's temp folder is open to every user, who could otherwise put a file
; of their own where the copy goes, or change it before it runs.
;
; makensis defines, besides those of quintavo.nsh: REMOVE_LIST (a Delete line for each
; demo project).

!include quintavo.nsh

; An administrator who starts it (from Windows' list of programs, say) is asked to elevate,
; which removing an install for every user needs; anybody else runs it as they are.
RequestExecutionLevel highest

ShowInstDetails nevershow
AutoCloseWindow true
Page instfiles
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Spanish.nlf"
VIAddVersionKey /LANG=1034 "FileDescription" "Desinstalador de ${PRODUCT}"

Var Scope

; The copy's part: waits up to 30 s for the uninstaller that started it to end, then
; removes it and the folder when that is empty. The copy and its folder go at the next
; restart where Windows lets them (an administrator's), and otherwise stay in the temp
; folder.
Function RemoveUninstaller
    Pop $1
    StrCpy $2 0
    ${Do}
        Delete "$1\${UNINSTALLER}"
        ${IfNot} ${FileExists} "$1\${UNINSTALLER}"
            RMDir "$1"
            ${Break}
        ${EndIf}
        Sleep 100
        IntOp $2 $2 + 1
    ${LoopUntil} $2 >= 300
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
FunctionEnd

; $0: a folder made afresh in the temp folder, with an access list of its own that lets
; in SYSTEM, the Administrators and its owner alone. A name that is taken (another user
; may have made it first) is passed over for the next.
Function MakePrivateFolder
    System::Call 'kernel32::GetTickCount() i .r4'
    StrCpy $5 0
    ${Do}
        StrCpy $0 "$TEMP\quintavo-$4-$5"
        !insertmacro MAKE_FOLDER_WITH_ACL "$0" "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;OW)" $2
        ${If} $2 == 1
            Return
        ${EndIf}
        IntOp $5 $5 + 1
    ${LoopUntil} $5 >= 1000
    StrCpy $0 ""
FunctionEnd

Function .onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/QUITAR=" $1
    ${IfNot} ${Errors}
        Push $1
        Call RemoveUninstaller
        Quit
    ${EndIf}

    StrCpy $INSTDIR $EXEDIR
    ReadINIStr $Scope "$INSTDIR\${RECORD}" "Instalacion" "Ambito"
    ; An install made before the record existed: for every user when the all-users entry
    ; names this folder.
    ${If} $Scope == ""
        ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $1 == $INSTDIR
            StrCpy $Scope "todos"
        ${Else}
            StrCpy $Scope "usuario"
        ${EndIf}
    ${EndIf}
    ${If} $Scope == "todos"
        !insertmacro IS_ADMIN $1
        ${If} $1 != 1
            MessageBox MB_OK|MB_ICONSTOP "Quintavo está instalado para todos los usuarios: para quitarlo hace falta ser administrador." /SD IDOK
            SetErrorLevel ${EXIT_NEEDS_ADMIN}
            Quit
        ${EndIf}
    ${EndIf}
    !insertmacro USE_SCOPE $Scope
    MessageBox MB_YESNO|MB_ICONQUESTION "¿Quitar ${PRODUCT} de $INSTDIR?$\r$\n$\r$\nLos proyectos que se hayan añadido a la carpeta jclic se conservan." /SD IDYES IDYES +3
        SetErrorLevel 1
        Quit
FunctionEnd

Section
    !insertmacro REFUSE_WHILE_OPEN "Quintavo está abierto. Ciérrelo y vuelva a intentarlo: no se ha quitado nada."
    Delete "$INSTDIR\Hwarrow.cur"
    RMDir /r "$INSTDIR\player"
    !insertmacro README_UNCHANGED $1
    ${If} $1 == 1
        Delete "$INSTDIR\LEEME.txt"
    ${EndIf}
    ; A jclic that is a link or junction is left as it is: deleting through it would
    ; delete in the folder it points to.
    System::Call 'kernel32::GetFileAttributesW(w "$INSTDIR\jclic") i .r1'
    IntOp $1 $1 & 0x400 ; FILE_ATTRIBUTE_REPARSE_POINT; set too in -1, no jclic at all
    ${If} $1 == 0
        !include "${REMOVE_LIST}"
        ; Only when empty: projects a teacher added keep their folder.
        RMDir "$INSTDIR\jclic"
    ${EndIf}
    Delete "${SHORTCUT}"
    ${If} $Scope == "todos"
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${Else}
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
    ${If} $Scope == "todos"
        !insertmacro UNBLOCK_JCLIC_PORT
    ${EndIf}
    Delete "$INSTDIR\${RECORD}"

    ; Without a private folder the uninstaller stays, rather than run from a shared one.
    Call MakePrivateFolder
    ${If} $0 != ""
        CopyFiles /SILENT "$EXEPATH" "$0\${UNINSTALLER}"
        ; Started there: a program's working folder cannot be removed while it runs.
        SetOutPath "$0"
        Exec '"$0\${UNINSTALLER}" /S /QUITAR=$INSTDIR'
    ${EndIf}
SectionEnd
