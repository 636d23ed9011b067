// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenreader.h"

#include "accessiblecontrol.h"
#include "platform/widetext.h"

#include <commctrl.h>

#include <utility>

namespace quintavo::win32 {

namespace {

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

LRESULT CALLBACK answerScreenReaders(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR data)
{
    auto* object = reinterpret_cast<AccessibleControl*>(data);
    // The object's number comes as 32 bits, sign-extended or not.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
        return LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
    if (message == AccessibleControl::pressMessage()) {
        // Pressed as the system presses its own buttons: the left button goes down and up
        // over the control's client area.
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageW(window, WM_LBUTTONUP, 0, 0);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, answerScreenReaders, 0);
        object->disconnect();
        object->Release();
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

void describeForScreenReaders(HWND window, const layout::design::AccessibleDesign& described, RowName rowName)
{
    std::wstring name = platform::toWide(described.name);
    // Without the system's object for the window, it keeps the system's answers.
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
        return;
    AccessibleControl* object = nullptr;
    try {
        object = new AccessibleControl(window, systemRole(described.role), std::move(name), std::move(rowName),
                                       standard);
    } catch (...) {
        standard->Release();
        throw;
    }
    if (!SetWindowSubclass(window, answerScreenReaders, 0, reinterpret_cast<DWORD_PTR>(object))) {
        object->disconnect();
        object->Release();
    }
}

} // namespace quintavo::win32
