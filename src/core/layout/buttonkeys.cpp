// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout/buttonkeys.h"

namespace quintavo::layout {

// Maps one key event to an action and keeps no state of its own: the caller passes heldByKey,
// which ties a Space release to its press.
ButtonKeyAction buttonKeyAction(const ButtonKeyEvent& event, bool heldByKey)
{
    if (event.released) {
        if (event.key == ButtonKey::Space && heldByKey)
            return ButtonKeyAction::ReleaseClick;
        // Enter's release ends here too: its press has already given the click, so a second one
        // must not follow.
        return ButtonKeyAction::Default;
    }
    switch (event.key) {
    case ButtonKey::Enter:
        return event.shift || event.control || event.alt ? ButtonKeyAction::Ignore : ButtonKeyAction::Click;
    case ButtonKey::Space:
        return event.alt ? ButtonKeyAction::Ignore : ButtonKeyAction::HoldDown;
    case ButtonKey::Right:
    case ButtonKey::Down:
        return ButtonKeyAction::FocusForward;
    case ButtonKey::Left:
    case ButtonKey::Up:
        return ButtonKeyAction::FocusBackward;
    case ButtonKey::Other:
        break;
    }
    return ButtonKeyAction::Default;
}

} // namespace quintavo::layout
