// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <cstdio>
#include <string_view>

namespace quintavo {

std::optional<std::string> commandLineAnswer(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--version")
            return std::string("quintavo " QUINTAVO_VERSION "\n");
        if (argument == "--help")
            return std::string("Uso: quintavo [--help | --version]\n"
                               "Abre una ventana maximizada con la lista de los proyectos JClic de la\n"
                               "carpeta jclic que está junto al programa; al elegir uno, se abre en JClic.\n"
                               "\n"
                               "  --help     muestra esta ayuda y termina\n"
                               "  --version  muestra la versión y termina\n");
    }
    return std::nullopt;
}

int printAnswer(const std::string& answer)
{
    const bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size();
    if (std::fflush(stdout) == 0 && written)
        return 0;
    std::fputs("quintavo: no se puede escribir en la salida estándar.\n", stderr);
    return 1;
}

} // namespace quintavo
