// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader.h"

#include "accessiblecontrol.h"
#include "platform/widetext.h"

#include <utility>

namespace quintavo::win32 {

namespace {

// Gives a control's window an object that answers screen readers, and ties its life to the window.
// describeForScreenReaders turns the design's role into the system's, builds the object over the
// system's standard one and puts a handler in front of the control's own. That handler answers
// requests for the client object and the posted press, and lets other messages through. It holds
// the object's first reference until WM_NCDESTROY.
LONG systemRole(layout::design::AccessibleRole role)
{
    switch (role) {
    case layout::design::AccessibleRole::List:
        return ROLE_SYSTEM_LIST;
    case layout::design::AccessibleRole::StaticText:
        return ROLE_SYSTEM_STATICTEXT;
    case layout::design::AccessibleRole::PushButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case layout::design::AccessibleRole::ComboBox:
        return ROLE_SYSTEM_COMBOBOX;
    case layout::design::AccessibleRole::Pane:
        break;
    }
    return ROLE_SYSTEM_PANE;
}

bool answerScreenReaders(HWND window, AccessibleControl* object, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT& result)
{
    // The object's number comes as 32 bits, sign-extended or not.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        result = LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
        return true;
    }
    if (message == AccessibleControl::pressMessage()) {
        // Pressed as the system presses its own buttons: the left button goes down and up
        // over the control's client area.
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageW(window, WM_LBUTTONUP, 0, 0);
        result = 0;
        return true;
    }
    // A screen reader may hold references past the window's end, so the object is cut off before
    // this one is released. The false below lets the control do its own clean-up for the same
    // message.
    if (message == WM_NCDESTROY) {
        object->disconnect();
        object->Release();
    }
    return false;
}

} // namespace

void describeForScreenReaders(Control& control, const layout::design::AccessibleDesign& described, RowName rowName)
{
    const HWND window = control.hwnd();
    std::wstring name = platform::toWide(described.name);
    // Without the system's object for the window, it keeps the system's answers.
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
        return;
    AccessibleControl* object = nullptr;
    // Until the object exists the standard one is held here alone, so a failed allocation must
    // release it before the exception goes on.
    try {
        object = new AccessibleControl(window, systemRole(described.role), std::move(name), std::move(rowName),
                                       standard);
    } catch (...) {
        standard->Release();
        throw;
    }
    control.answerFirst([window, object](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return answerScreenReaders(window, object, message, wParam, lParam, result);
    });
}

} // namespace quintavo::win32
