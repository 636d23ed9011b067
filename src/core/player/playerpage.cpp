// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/playerpage.h"

#include "core/player/playerfiles.h"
#include "core/player/textescape.h"

namespace quintavo::player {

namespace {

// The player's defaults would reach out to the internet: Google's fonts for its skin
// (marked as loaded here, so the browser's own fonts stand in) and a sound font for MIDI
// media (pointed at an address of this server that has nothing, so MIDI stays silent).
// The options object is passed whole on every load, so the player that exists is reused.
constexpr std::string_view kScript = R"js('use strict';
window.JClicDataOptions = { noInit: true, lang: 'es', MIDISoundFontBase: 'sin-sonidos-midi' };
window.addEventListener('DOMContentLoaded', () => {
  const jclic = window.JClicObject;
  const fonts = jclic.AWT.Font;
  fonts.ALREADY_LOADED_FONTS.push('Roboto', ...fonts.GOOGLEFONTS);
  const stage = document.getElementById('jugador');
  let shown = 0;
  const follow = () => fetch('eleccion.json', { cache: 'no-store' })
    .then((answer) => (answer.ok ? answer.json() : null))
    .then((choice) => {
      if (choice && choice.numero && choice.numero !== shown) {
        shown = choice.numero;
        document.title = choice.titulo;
        jclic.loadProject(stage, choice.proyecto, window.JClicDataOptions);
      }
    })
    .catch(() => {})
    .finally(() => setTimeout(follow, 250));
  follow();
});
)js";

} // namespace

std::string pageHtml(std::string_view title)
{
    std::string page = R"(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>)";
    page.append(htmlText(title));
    page.append(R"(</title>
<style>html, body { margin: 0; height: 100%; overflow: hidden; } #jugador { width: 100%; height: 100%; }</style>
<script src=")");
    page.append(kPageScriptName);
    page.append(R"("></script>
<script src=")");
    page.append(kPlayerScript.back());
    page.append(R"("></script>
</head>
<body><div id="jugador"></div></body>
</html>
)");
    return page;
}

std::string_view pageScript()
{
    return kScript;
}

std::string choiceJson(const std::optional<CurrentChoice>& choice)
{
    if (!choice)
        return "{}";
    return "{\"numero\":" + std::to_string(choice->number) + ",\"titulo\":" + jsonString(choice->title)
        + ",\"proyecto\":" + jsonString(std::string(kProjectFolderName) + std::to_string(choice->row)
                                        + std::string(kProjectSuffix))
        + "}";
}

} // namespace quintavo::player
