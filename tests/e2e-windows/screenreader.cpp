// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's view of the running launcher, from a process of its own as a real one
// is: finds the launcher's window, reads each of its controls' role and name through
// AccessibleObjectFromWindow, and the project list's rows' names; then takes the default
// action of the push button named "SALIR". Prints what it read, one control a line, in
// UTF-8: the role's number, the name between "<" and ">", then each row's name between
// "<" and ">". Exits 1 when it found no window or no SALIR to press, 0 otherwise. With
// --read-only it presses nothing.
//   e2e_screenreader [--read-only]
#include "accessiblequery.h"
#include "core/texts/usertexts.h"
#include "platform/widetext.h"

#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

using quintavo::test::childNumber;

std::string shownName(IAccessible& object, long number)
{
    return "<" + quintavo::platform::fromWide(quintavo::test::nameOf(object, childNumber(number)).value_or(L"")) + ">";
}

struct Search {
    std::wstring titleStart;
    HWND found = nullptr;
};

BOOL CALLBACK findLauncher(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    wchar_t title[128]{};
    GetWindowTextW(window, title, 128);
    if (!IsWindowVisible(window) || !std::wstring(title).starts_with(search.titleStart))
        return TRUE;
    search.found = window;
    return FALSE;
}

// The exit panel's object, once read.
IAccessible* exitPanel = nullptr;

BOOL CALLBACK readControl(HWND window, LPARAM)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return TRUE;
    VARIANT role;
    VariantInit(&role);
    object->get_accRole(childNumber(CHILDID_SELF), &role);
    const std::string name = shownName(*object, CHILDID_SELF);
    std::string line = std::to_string(role.vt == VT_I4 ? role.lVal : 0) + " " + name;
    long rows = 0;
    if (role.vt == VT_I4 && role.lVal == ROLE_SYSTEM_LIST && object->get_accChildCount(&rows) == S_OK) {
        for (long row = 1; row <= rows; ++row)
            line += " " + shownName(*object, row);
    }
    std::printf("%s\n", line.c_str());
    if (role.vt == VT_I4 && role.lVal == ROLE_SYSTEM_PUSHBUTTON && name == "<SALIR>" && exitPanel == nullptr)
        exitPanel = object;
    else
        object->Release();
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    const bool readOnly = argc > 1 && std::string(argv[1]) == "--read-only";
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    Search search{quintavo::platform::toWide(quintavo::texts::windowCaption(""))};
    for (int attempt = 0; attempt < 300 && search.found == nullptr; ++attempt) {
        EnumWindows(findLauncher, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr)
            Sleep(100);
    }
    if (search.found == nullptr) {
        std::printf("no launcher window\n");
        return 1;
    }
    EnumChildWindows(search.found, readControl, 0);
    if (readOnly)
        return 0;
    if (exitPanel == nullptr) {
        std::printf("no SALIR to press\n");
        return 1;
    }
    const HRESULT pressed = exitPanel->accDoDefaultAction(childNumber(CHILDID_SELF));
    exitPanel->Release();
    std::printf("pressed SALIR: %s\n", pressed == S_OK ? "ok" : "failed");
    std::fflush(stdout);
    CoUninitialize();
    return pressed == S_OK ? 0 : 1;
}
