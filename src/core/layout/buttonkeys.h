// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo::layout {

// What a push button does with a key: Enter clicks it, unless Shift, Ctrl or Alt is held;
// Space holds it down and clicks it when let go, unless Alt is held (Alt+Space opens the
// window's menu); the arrow keys move the focus to the next control in the tab order
// among those beside it, Right and Down forward, Left and Up back. Every other key is
// the toolkit's.

enum class ButtonKey { Enter, Space, Left, Right, Up, Down, Other };

struct ButtonKeyEvent {
    ButtonKey key = ButtonKey::Other;
    bool released = false; // let go, rather than pressed (or repeated)
    bool shift = false;
    bool control = false;
    bool alt = false;
};

enum class ButtonKeyAction {
    Default,       // the toolkit's own handling
    Ignore,        // not the button's: nothing happens to it
    Click,         // clicks it now
    HoldDown,      // holds it down until the key is let go
    ReleaseClick,  // lets it go and clicks it
    FocusForward,  // the focus moves to the next control
    FocusBackward, // the focus moves to the one before
};

// `heldByKey`: the button is held down by the Space key now.
ButtonKeyAction buttonKeyAction(const ButtonKeyEvent& event, bool heldByKey);

} // namespace quintavo::layout
