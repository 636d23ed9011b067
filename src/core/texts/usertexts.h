// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace quintavo::texts {

// Every text the user reads, each written once, grouped by where it shows. The window,
// its screen-reader names and the Linux program's own lines are Spanish; the error box's
// messages are English, the usual wording of a file-system failure ("File not found",
// "I/O error 5"), which reads the same on every system and can be looked up as it stands.

namespace detail {

// The characters of `parts` one after the other, made once as the program is built.
template <const std::string_view&... parts>
inline constexpr auto kJoinedCharacters = [] {
    std::array<char, (parts.size() + ...)> characters{};
    auto out = characters.begin();
    ((out = std::copy(parts.begin(), parts.end(), out)), ...);
    return characters;
}();

} // namespace detail

// Texts made of other texts of this table, so each word stays written once.
template <const std::string_view&... parts>
inline constexpr std::string_view kJoined{detail::kJoinedCharacters<parts...>.data(),
                                          detail::kJoinedCharacters<parts...>.size()};

// The program's name: the task bar's text and every error box's caption.
inline constexpr std::string_view kApplicationTitle = "Quintavo 1.0";

// The window's own caption: the title, three blanks and the maker's web address.
[[nodiscard]] inline std::string windowCaption(std::string_view webAddress)
{
    return std::string(kApplicationTitle).append("   ").append(webAddress);
}

// The window.

// After the banner's count of projects, the same for every count: "0 PROYECTOS".
inline constexpr std::string_view kProjectsAfterCount = " PROYECTOS";
// The count the banner shows until a project folder is read.
inline constexpr std::string_view kStoredCount = "50";
inline constexpr std::string_view kStoredBanner = kJoined<kStoredCount, kProjectsAfterCount>;
inline constexpr std::string_view kExit = "SALIR";
inline constexpr std::string_view kInstallHint = "INSTALAR JAVA SI LOS PROYECTOS NO EMPIEZAN";
inline constexpr std::string_view kInstall = "INSTALAR";

// The installer choices, in the order the choice lists them; the first shows at start.
inline constexpr std::string_view kJavaForXpVista = "Java para Win XP/Vista";
inline constexpr std::string_view kJavaForWin98 = "Java para Win 98";
inline constexpr std::string_view kJClicAuthor = "JClic Author";

// What screen readers announce. A control not named here is announced by the text it
// shows; a project row by its file name.
inline constexpr std::string_view kProjectListName = "Proyectos";
inline constexpr std::string_view kInstallerChoiceName = "Instalador";
// A push button's default action as Windows in Spanish names it; Qt names it itself.
inline constexpr std::string_view kPressAction = "Presionar";

// The error box: why the project folder could not be entered.
inline constexpr std::string_view kFileNotFound = "File not found";           // the folder itself is missing
inline constexpr std::string_view kInvalidFileName = "Invalid filename";      // a folder on its way is missing
inline constexpr std::string_view kTooManyOpenFiles = "Too many open files";
inline constexpr std::string_view kFileAccessDenied = "File access denied";
// Any other reason, with the system's own number for it.
[[nodiscard]] inline std::string inOutError(int systemCode)
{
    return "I/O error " + std::to_string(systemCode);
}

// The error box: what escaped carries no message of its own.
inline constexpr std::string_view kUnknownError = "Unknown error";
// The error box: the system refused to make one of the program's windows.
inline constexpr std::string_view kWindowNotCreated = "Error creating window";

// The Linux program's own lines, before any window opens.

// `quintavo --help`.
inline constexpr std::string_view kHelp = "Uso: quintavo [--help | --version]\n"
                                          "Abre una ventana maximizada con la lista de los proyectos JClic de la\n"
                                          "carpeta jclic que está junto al programa; al elegir uno, se abre en JClic.\n"
                                          "\n"
                                          "  --help     muestra esta ayuda y termina\n"
                                          "  --version  muestra la versión y termina\n";
// The answer to --help or --version could not be written.
inline constexpr std::string_view kOutputNotWritten = "quintavo: no se puede escribir en la salida estándar.";
// No display is named to open the window on.
inline constexpr std::string_view kNoDisplay =
    "quintavo: no hay pantalla donde abrir la ventana (DISPLAY no está definida).";
// The named display cannot be opened.
[[nodiscard]] inline std::string displayNotOpened(std::string_view display)
{
    return std::string("quintavo: no se puede abrir la pantalla «").append(display).append("».");
}

} // namespace quintavo::texts
