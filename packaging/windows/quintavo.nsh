; SPDX-License-Identifier: GPL-3.0-or-later
; What the setup (quintavo.nsi) and the uninstaller (desinstalar.nsi) share: names, the
; uninstall entry's key, the record of an install, signing, and the checks both make.
;
; makensis defines: VERSION (1.0.0), NAME_VERSION (1.0), PUBLISHER, ABOUT_URL, HELP_URL,
; ICON, OUTFILE, and SIGN when the programs are to be signed (the command that signs the
; file it is given in place).

Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Quintavo ${NAME_VERSION}"
!define UNINSTALLER "desinstalar.exe"
; In the install folder: the scope of the install and what it put there once, so that the
; uninstaller removes the right entry and a reinstall respects what the teacher changed.
!define RECORD "desinstalar.ini"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quintavo"
; The inbound rule of an install for every user that blocks JClic's port; the MSI's has
; the same name.
!define FIREWALL_RULE "Quintavo: JClic 5872"

; Exit codes, besides 0 (done), 1 (cancelled) and 2 (failed).
!define EXIT_UNSAFE_FOLDER 5    ; ERROR_ACCESS_DENIED
!define EXIT_LINKED_FOLDER 681  ; ERROR_STOPPED_ON_SYMLINK
!define EXIT_LAUNCHER_OPEN 32   ; Windows' ERROR_SHARING_VIOLATION
!define EXIT_BAD_OPTION 87      ; ERROR_INVALID_PARAMETER
!define EXIT_NEEDS_ADMIN 740    ; ERROR_ELEVATION_REQUIRED

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT}"
Icon "${ICON}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1034 "ProductName" "Quintavo"
VIAddVersionKey /LANG=1034 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1034 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "LegalCopyright" "GPL-3.0-or-later"

!ifdef SIGN
    !finalize '"${SIGN}" "%1"'
!endif

; Var IS_ADMIN: 1 when running with an administrator's rights (elevated, or as SYSTEM).
!macro IS_ADMIN VAR
    UserInfo::GetAccountType
    Pop ${VAR}
    ${If} ${VAR} == "Admin"
        StrCpy ${VAR} 1
    ${Else}
        StrCpy ${VAR} 0
    ${EndIf}
!macroend

; Ends with EXIT_LAUNCHER_OPEN, having changed nothing else, while the launcher of the
; install folder runs: Windows deletes no program that is running.
!macro REFUSE_WHILE_OPEN MESSAGE
    Delete "$INSTDIR\quintavo.exe"
    ${If} ${FileExists} "$INSTDIR\quintavo.exe"
        MessageBox MB_OK|MB_ICONEXCLAMATION "${MESSAGE}" /SD IDOK
        SetErrorLevel ${EXIT_LAUNCHER_OPEN}
        Quit
    ${EndIf}
!macroend

; Removes the firewall rule of an install for every user; nothing when there is none.
!macro UNBLOCK_JCLIC_PORT
    nsExec::ExecToLog '"$SYSDIR\netsh.exe" advfirewall firewall delete rule name="${FIREWALL_RULE}" dir=in protocol=TCP localport=5872'
    Pop $0
!macroend

; Makes the folder PATH (its parent must exist) with the access list SDDL, not inherited,
; from the first moment; RESULT is 1 when it made it, 0 when it could not (it exists
; already, say). Uses $R7 to $R9.
!macro MAKE_FOLDER_WITH_ACL PATH SDDL RESULT
    StrCpy ${RESULT} 0
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${SDDL}", i 1, *p .R7, p 0) i .R8'
    ${If} $R8 != 0
        ; SECURITY_ATTRIBUTES: its size, the descriptor, not inherited; laid out for 64 bits.
        System::Call '*(i 24, i 0, p R7, i 0, i 0) p .R9'
        System::Call 'kernel32::CreateDirectoryW(w "${PATH}", p R9) i .R8'
        ${If} $R8 != 0
            StrCpy ${RESULT} 1
        ${EndIf}
        System::Free $R9
        System::Call 'kernel32::LocalFree(p R7)'
    ${EndIf}
!macroend

; The uninstall entry's scope: "todos" (HKLM, the all-users Start menu) or "usuario".
!macro USE_SCOPE SCOPE
    ${If} ${SCOPE} == "todos"
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
!macroend

; LEEME.txt is the install's own while its time is the one recorded when it was put there:
; a teacher who edits it keeps it across reinstalls and removals.
!macro README_UNCHANGED RESULT
    StrCpy ${RESULT} 0
    ReadINIStr $R0 "$INSTDIR\${RECORD}" "Instalacion" "LEEME"
    ClearErrors
    GetFileTime "$INSTDIR\LEEME.txt" $R1 $R2
    ${IfNot} ${Errors}
    ${AndIf} $R0 == "$R1 $R2"
        StrCpy ${RESULT} 1
    ${EndIf}
!macroend
