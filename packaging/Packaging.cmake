# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules and the Debian package.
#
# The launcher finds every file it uses beside its own executable, so the install prefix is
# the install folder:
#   <prefix>/quintavo        the program
#   <prefix>/Hwarrow.cur     the pointer shape
#   <prefix>/jclic/          the project folder, empty: projects are added by whoever installs them
#   <prefix>/jar/jclic.jar   a symbolic link to the system's JClic
#   <prefix>/player/         JClic's HTML5 player and its licences (packaging/player), for a
#                            choice Java cannot start; with QUINTAVO_PLAYER_DATADIR set, a
#                            symbolic link to that folder, which receives the files
# Component "launcher" is that folder alone, so `cmake --install BUILD --prefix DIR
# --component launcher` fills DIR and writes nothing else. Component "desktop" puts the
# desktop entry, the AppStream metadata and the icons under QUINTAVO_DESKTOP_DATADIR, an
# absolute folder outside the prefix; like every destination it honours DESTDIR, so
# `DESTDIR=ROOT cmake --install BUILD --prefix /usr/lib/quintavo` stages the whole install
# under ROOT. The Debian package (debian/) is built that way, and adds the command link,
# the manual page and the system's projects folder.

if(NOT TARGET quintavo)
    return()
endif()

set(QUINTAVO_DESKTOP_DATADIR "/usr/share" CACHE PATH
    "Absolute folder that receives the desktop entry (applications/) and the icons (icons/hicolor/)")
set(QUINTAVO_DESKTOP_EXEC "" CACHE STRING
    "The program the desktop entry runs: a name found on PATH (the Debian package's `quintavo`) or a full path; empty: the installed program's full path")
set(QUINTAVO_JCLIC_JAR "/usr/share/java/jclic.jar" CACHE FILEPATH
    "JClic's program file, the target of the install folder's jar/jclic.jar link")
set(QUINTAVO_PLAYER_DATADIR "" CACHE PATH
    "Absolute folder that receives JClic's HTML5 player, the target of the install folder's player link; empty: the files go into player/ in the install folder")
if(NOT IS_ABSOLUTE "${QUINTAVO_DESKTOP_DATADIR}")
    message(FATAL_ERROR "QUINTAVO_DESKTOP_DATADIR must be an absolute folder, not \"${QUINTAVO_DESKTOP_DATADIR}\"")
endif()

set(quintavoPackagingBin "${CMAKE_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${quintavoPackagingBin}/jar")

install(TARGETS quintavo RUNTIME DESTINATION . COMPONENT launcher)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/Hwarrow.cur" DESTINATION . COMPONENT launcher)
install(DIRECTORY DESTINATION jclic COMPONENT launcher)

# The link is made in the build tree and installed as it is: installing a link copies the
# link, not its target, and so keeps the manifest and DESTDIR in step.
file(CREATE_LINK "${QUINTAVO_JCLIC_JAR}" "${quintavoPackagingBin}/jar/jclic.jar" SYMBOLIC)
install(FILES "${quintavoPackagingBin}/jar/jclic.jar" DESTINATION jar COMPONENT launcher)

set(quintavoPlayer "${CMAKE_CURRENT_LIST_DIR}/player")
set(quintavoPlayerFiles "${quintavoPlayer}/jclic.min.js" "${quintavoPlayer}/jclic.min.js.LICENSE"
    "${quintavoPlayer}/EUPL-1.2.txt" "${quintavoPlayer}/LICENCIAS.txt" "${quintavoPlayer}/SHA256SUMS")
if(QUINTAVO_PLAYER_DATADIR STREQUAL "")
    install(FILES ${quintavoPlayerFiles} DESTINATION player COMPONENT launcher)
else()
    if(NOT IS_ABSOLUTE "${QUINTAVO_PLAYER_DATADIR}")
        message(FATAL_ERROR "QUINTAVO_PLAYER_DATADIR must be an absolute folder, not \"${QUINTAVO_PLAYER_DATADIR}\"")
    endif()
    install(FILES ${quintavoPlayerFiles} DESTINATION "${QUINTAVO_PLAYER_DATADIR}" COMPONENT launcher)
    file(CREATE_LINK "${QUINTAVO_PLAYER_DATADIR}" "${quintavoPackagingBin}/player" SYMBOLIC)
    install(FILES "${quintavoPackagingBin}/player" DESTINATION . COMPONENT launcher)
endif()

# The desktop entry names the installed program by its full path, and the prefix is known
# for certain only while installing (`--prefix` changes it after configuring), so the entry
# is written then.
string(CONCAT quintavoDesktopInstall "
set(quintavoDesktopTemplate [==[${CMAKE_CURRENT_LIST_DIR}/quintavo.desktop.in]==])
set(quintavoDesktopFile [==[${quintavoPackagingBin}/quintavo.desktop]==])
set(quintavoDesktopDir [==[${QUINTAVO_DESKTOP_DATADIR}/applications]==])
set(quintavoExec [==[${QUINTAVO_DESKTOP_EXEC}]==])
" [==[
if(quintavoExec STREQUAL "")
    set(quintavoExec "${CMAKE_INSTALL_PREFIX}/quintavo")
endif()
if(quintavoExec MATCHES "[\n\r]")
    message(FATAL_ERROR "The install prefix holds a line break, which a desktop entry cannot name: ${CMAKE_INSTALL_PREFIX}")
endif()
# Exec's own rules: "%" starts a field code; a path with a reserved character is quoted,
# with \ " ` $ escaped inside the quotes; then every backslash is doubled once more
# because the value is a desktop-entry string.
string(REPLACE "%" "%%" quintavoExec "${quintavoExec}")
if(quintavoExec MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quintavoExec "${quintavoExec}")
    set(quintavoExec "\"${quintavoExec}\"")
endif()
string(REPLACE "\\" "\\\\" QUINTAVO_DESKTOP_EXEC "${quintavoExec}")
configure_file("${quintavoDesktopTemplate}" "${quintavoDesktopFile}" @ONLY)
file(INSTALL DESTINATION "${quintavoDesktopDir}" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     FILES "${quintavoDesktopFile}")
]==])
install(CODE "${quintavoDesktopInstall}" COMPONENT desktop)

set(quintavoIcons "${CMAKE_CURRENT_LIST_DIR}/icons")
foreach(size IN ITEMS 16 32 48)
    install(FILES "${quintavoIcons}/quintavo-${size}.png" RENAME quintavo.png
        DESTINATION "${QUINTAVO_DESKTOP_DATADIR}/icons/hicolor/${size}x${size}/apps" COMPONENT desktop)
endforeach()
install(FILES "${quintavoIcons}/quintavo.svg"
    DESTINATION "${QUINTAVO_DESKTOP_DATADIR}/icons/hicolor/scalable/apps" COMPONENT desktop)

# The AppStream metadata that software centres list the program by.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/es.quintavo.quintavo.metainfo.xml"
    DESTINATION "${QUINTAVO_DESKTOP_DATADIR}/metainfo" COMPONENT desktop)

# A source archive of the tree. The Debian package is built from debian/ with
# dpkg-buildpackage (scripts/package), which Debian's own tools check.
set(CPACK_PACKAGE_NAME quintavo)
set(CPACK_PACKAGE_VENDOR "Quintavo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR TXZ)
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/\\\\.cache/")
include(CPack)
