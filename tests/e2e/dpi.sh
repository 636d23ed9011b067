# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the display-scaling tests of both builds (sourced after lib.sh): the launcher
# maximised on a 1920 x 1080 screen with six projects, measured from one screenshot
# against the hand-worked table dpi_expected.txt, each control's colour as
# expected-layout.txt gives it.

DPI_TABLE="$QUINTAVO_SOURCE/tests/e2e/dpi_expected.txt"

# Six names whose text has the same ink: a capital and digit on top, "y" below.
dpi_install_folder() {
    make_install_folder "$1"
    local i
    for i in 1 2 3 4 5 6; do : >"$1/jclic/Proyecto $i.zip"; done
}

# dpi_row DPI: the table's line for a screen of DPI pixels per inch, its first word dropped.
dpi_row() {
    awk -v dpi="$1" '$1 == dpi { $1 = ""; print substr($0, 2) }' "$DPI_TABLE"
}

# ink_runs rows|columns NAME X Y WIDTH HEIGHT: "FIRST LAST" of every run of rows of the
# area of snapshot NAME that hold a dark pixel (text), or of every run of columns that
# hold a pixel not of the list's colour (text and icons, light ones too), in window
# coordinates.
ink_runs() {
    local scale="1x$6!" origin=$4 marks=(-colorspace Gray -threshold 45%)
    if [ "$1" = columns ]; then
        scale="${5}x1!" origin=$3
        marks=(-fuzz 4% -fill white -opaque "rgb($(colour_of projectList))" -colorspace Gray -threshold 99%)
    fi
    convert "$E2E_TMP/$2.png" -crop "$5x$6+$3+$4" +repage "${marks[@]}" -scale "$scale" -depth 8 txt:- |
        tail -n +2 | awk -F'[:,() ]+' -v origin="$origin" -v along="$1" '
            { at = along == "rows" ? $2 : $1; dark = $4 < 255 }
            dark && !open { first = at; open = 1 }
            !dark && open { print origin + first, origin + at - 1; open = 0 }
            END { if (open) print origin + first, origin + at }'
}

# reference_ink_height PIXELS: the ink height of "Proyecto 1.zip" in Liberation Mono with
# a character height of PIXELS, as FreeType draws it for ImageMagick.
reference_ink_height() {
    convert -density 72 -font Liberation-Mono -pointsize "$1" label:'Proyecto 1.zip' -trim -format '%h' info:
}

# fills_work_area WINDOW: the window with its frame covers the screen's work area.
fills_work_area() {
    local x y w h left right top bottom area
    read -r x y < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
    read -r w h < <(window_size "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    area=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{ print $1, $2, $3, $4 }')
    [ "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))" = "$area" ]
}

# shown_maximised NAME CLOSE: starts the launcher on the install folder $install, waits
# until its window is maximised over the work area, painted and still, keeps that as
# snapshot NAME (and as $E2E_SAVE_SCREENSHOTS/NAME.png when that folder is given), and
# closes it with the command CLOSE WINDOW.
shown_maximised() {
    local name=$1 close=$2 window
    start_launcher "$install"
    window=$(main_window) || fail "$name: no window"
    wait_until 20 is_maximised "$window" || fail "$name: the window was not maximised"
    wait_until 20 fills_work_area "$window" || fail "$name: the maximised window does not cover the work area"
    wait_until 20 painted_and_still "$window" "$E2E_TMP" || fail "$name: the window did not settle"
    convert "$E2E_TMP/last.ppm" "$E2E_TMP/$name.png"
    [ -z "${E2E_SAVE_SCREENSHOTS:-}" ] || cp "$E2E_TMP/$name.png" "$E2E_SAVE_SCREENSHOTS/$name.png"
    "$close" "$window"
    wait_exit "$LAUNCHER_PID" 20 || fail "$name: the launcher did not end"
    rm -f "$E2E_TMP/last.ppm" "$E2E_TMP/previous.ppm"
}

# check_dpi_layout NAME DPI: snapshot NAME, of the maximised window on a screen of DPI,
# shows what the table says: the bars, the banner and the two buttons at their bounds,
# the list's rows at their pitch, the names at their height and each row's icon clear of
# its name. Prints the figures it measured.
check_dpi_layout() {
    local name=$1 dpi=$2 row width height
    row=$(dpi_row "$dpi")
    [ -n "$row" ] || fail "no line for $dpi dpi in $DPI_TABLE"
    local w h exitPanel vai p1 b1 b2 pitch text icon
    read -r w h exitPanel vai p1 b1 b2 pitch text icon <<<"$row"
    read -r width height < <(identify -format '%w %h\n' "$E2E_TMP/$name.png")
    [ "$width $height" = "$w $h" ] || fail "$dpi dpi: the window is $width x $height, the table is for $w x $h"
    # The window's own bottom edge, not rows of the screen left uncovered below it.
    [[ "$(convert "$E2E_TMP/$name.png" -crop "1x1+$((w / 2))+$((h - 1))" +repage -depth 8 txt:- | tail -n 1)" != \
        *"(0,0,0)"* ]] || fail "$dpi dpi: the window stops short of the screen's bottom"

    {
        # The exit bar and the banner, docked: 1 pixel in from the content's bevel, as
        # wide as the content less 2, one under the other.
        fill_checks 1 1 $((w - 2)) "$exitPanel" "$(colour_of exitPanel)" 1 exitPanel
        bevel_checks 1 1 $((w - 2)) "$exitPanel" raised exitPanel
        fill_checks 1 $((1 + exitPanel)) $((w - 2)) "$vai" "$(colour_of banner)" 1 banner
        bevel_checks 1 $((1 + exitPanel)) $((w - 2)) "$vai" lowered banner
        fill_checks 1 $((h - 1 - p1)) $((w - 2)) "$p1" "$(colour_of installBar)" 1 installBar
        bevel_checks 1 $((h - 1 - p1)) $((w - 2)) "$p1" lowered installBar
        read -r bx by bw bh <<<"${b1//,/ }"
        fill_checks $((1 + bx)) $((h - 1 - p1 + by)) "$bw" "$bh" "$(colour_of installHint)" 2 installHint
        read -r bx by bw bh <<<"${b2//,/ }"
        fill_checks $((1 + bx)) $((h - 1 - p1 + by)) "$bw" "$bh" "$(colour_of installButton)" 1 installButton
    } | expect_points "$name" || fail "$dpi dpi: the bars or buttons are not where the table puts them"

    # The rows: the list's inside starts 2 pixels below its top, under its frame. Row 1
    # has the focus frame; rows 2 to 6 are measured, right of the icon.
    local list_top=$((1 + exitPanel + vai + 2)) tops=() bottoms=() line
    while read -r line; do
        tops+=("${line% *}")
        bottoms+=("${line#* }")
    done < <(ink_runs rows "$name" $((3 + 2 * icon)) $((list_top + pitch)) 560 $((5 * pitch)))
    [ "${#tops[@]}" = 5 ] || fail "$dpi dpi: rows 2 to 6 show as ${#tops[@]} lines of text, not 5"
    local measured_pitch=$(((tops[4] - tops[0]) / 4)) ink=$((bottoms[0] - tops[0] + 1)) want_ink
    want_ink=$(reference_ink_height "$text")
    # Where the icon and the name lie in row 2: the icon inside its column, 3 / 2 of its
    # size wide, the name beyond it.
    local spans icon_left icon_right name_left column=$((icon * 3 / 2))
    spans=$(ink_runs columns "$name" 3 "$((list_top + pitch))" 200 "$pitch")
    read -r icon_left icon_right < <(head -n 1 <<<"$spans")
    read -r name_left _ < <(sed -n 2p <<<"$spans")
    echo "$name ($dpi dpi): content ${w}x$h, bars $exitPanel/$vai/$p1, row pitch $measured_pitch, name ink $ink (font $text px: $want_ink)," \
        "icon ink $icon_left..$icon_right, name from $name_left"
    [ "$measured_pitch" = "$pitch" ] && [ $((tops[1] - tops[0])) = "$pitch" ] ||
        fail "$dpi dpi: the rows are $measured_pitch pixels apart, the table says $pitch"
    [ "$ink" -ge $((want_ink - 1)) ] && [ "$ink" -le $((want_ink + 1)) ] ||
        fail "$dpi dpi: the names are $ink pixels high, a $text-pixel font's are $want_ink"
    [ -n "$name_left" ] && [ "$icon_right" -lt $((3 + column)) ] && [ "$name_left" -ge $((3 + column)) ] ||
        fail "$dpi dpi: the icon and the name are not apart at the icon's column ($((3 + column)))"
    # An icon's picture fills three quarters of its square or more; one of the next size
    # down would not.
    [ $((icon_right - icon_left + 1)) -le "$icon" ] && [ $((icon_right - icon_left + 1)) -ge $((icon * 3 / 4)) ] ||
        fail "$dpi dpi: the icon is $((icon_right - icon_left + 1)) pixels wide, not a $icon-pixel icon"
}
