// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the Windows window, asked as one asks: through
// AccessibleObjectFromWindow. Each control's role and name, the list's rows by their
// projects' names, the banner named by the count it shows, and an exit panel whose
// default action closes the window.
#include "mainwindow.h"
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/comscope.h"
#include "controls/filelistbox.h"
#include "controls/panel.h"
#include "resizer/resizerpanel.h"

#include "accessiblequery.h"
#include "core/catalogue/installlayout.h"
#include "core/catalogue/session.h"
#include "platform/executable.h"
#include "windowfixture.h"

#include <gtest/gtest.h>

#include <oleacc.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quintavo::win32 {
namespace {

// Gives back the one reference the pointer holds. unique_ptr calls its deleter only for a pointer
// that is not null, so no check is needed here.
struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
using AccessiblePtr = std::unique_ptr<IAccessible, Releaser>;

using test::childNumber;
using test::nameOf;
using test::textOf;

const VARIANT kSelf = childNumber(CHILDID_SELF);

// Returns null when the window gives no object. A fatal ASSERT needs a function returning void, so
// this only records the failure, and callers check the pointer before they use it.
AccessiblePtr accessibleOf(HWND window)
{
    IAccessible* object = nullptr;
    const HRESULT result = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                      __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    EXPECT_EQ(result, S_OK);
    return AccessiblePtr(object);
}

// Takes the property as a pointer to member, since get_accRole and get_accState share one
// signature. The type is checked because both may also answer with a string, and lVal means
// something only for VT_I4.
long numberOf(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible& object,
              const VARIANT& which = kSelf)
{
    VARIANT answer;
    VariantInit(&answer);
    EXPECT_EQ((object.*get)(which, &answer), S_OK);
    EXPECT_EQ(answer.vt, VT_I4);
    return answer.lVal;
}

// Whether this system's AccessibleChildren works at all: asked of the system's own list
// box, it answers other than "not implemented".
bool systemHasAccessibleChildren()
{
    // Created without WS_VISIBLE, so it never appears on the screen. Asking a system control keeps
    // a fault in the project's own accessible objects from passing for a missing system function
    // and skipping the test.
    const HWND box = CreateWindowW(L"LISTBOX", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"a"));
    IAccessible* object = nullptr;
    // Stays at this value if the list box gives no accessible object, which then counts as not
    // working.
    HRESULT result = E_NOTIMPL;
    if (AccessibleObjectFromWindow(box, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object))
        == S_OK) {
        VARIANT children[2];
        long obtained = 0;
        result = AccessibleChildren(object, 0, 2, children, &obtained);
        // A child may come back as an object reference instead of a number, and clearing the
        // variant releases it.
        for (long i = 0; i < obtained; ++i)
            VariantClear(&children[i]);
        object->Release();
    }
    DestroyWindow(box);
    return result != E_NOTIMPL;
}

class AccessibilityTest : public FormTest {
protected:
    // The window goes while COM is still up for it.
    void TearDown() override { form.reset(); }

    // Members of this class are destroyed before those of FormTest, so without the reset in
    // TearDown this would go while the form still existed. It is constructed before SetUp makes
    // the form.
    ComScope com;
};

TEST_F(AccessibilityTest, EachControlHasItsRoleAndName)
{
    // The install folder is the program's own: its project folder is made beside it.
    const ProjectFolder projects(
        {"Música.jclic.zip", "b.zip", "notes.txt"},
        std::filesystem::path(platform::toWide(installPath(deriveBaseFolder(platform::executablePath()),
                                                           kProjectFolder))));
    // The folder must already be filled here, as the banner's count and the rows checked below
    // come from it.
    form->openInstall();
    form->projectList->windowShown();

    // The banner expects 2 although three files were made, because notes.txt is not a project. The
    // two panes must give no name at all, which nullopt tells apart from an empty one.
    const struct {
        const char* control;
        HWND window;
        long role;
        std::optional<std::wstring> name;
    } cases[] = {
        {"project list", form->projectList->hwnd(), ROLE_SYSTEM_LIST, L"Proyectos"},
        {"count banner", form->banner->hwnd(), ROLE_SYSTEM_STATICTEXT, L"2 PROYECTOS"},
        {"exit panel", form->exitPanel->hwnd(), ROLE_SYSTEM_PUSHBUTTON, L"SALIR"},
        {"hint button", form->installHint->hwnd(), ROLE_SYSTEM_PUSHBUTTON,
         L"INSTALAR JAVA SI LOS PROYECTOS NO EMPIEZAN"},
        {"install button", form->installButton->hwnd(), ROLE_SYSTEM_PUSHBUTTON, L"INSTALAR"},
        {"install choice", form->installerChoice->hwnd(), ROLE_SYSTEM_COMBOBOX, L"Instalador"},
        {"bottom bar", form->installBar->hwnd(), ROLE_SYSTEM_PANE, std::nullopt},
        {"content panel", form->contentPanel->hwnd(), ROLE_SYSTEM_PANE, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const AccessiblePtr object = accessibleOf(c.window);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(numberOf(&IAccessible::get_accRole, *object), c.role);
        EXPECT_EQ(nameOf(*object), c.name);
    }

    const AccessiblePtr list = accessibleOf(form->projectList->hwnd());
    long rows = 0;
    EXPECT_EQ(list->get_accChildCount(&rows), S_OK);
    // Children are numbered from 1 in the list's sorted order, not the order the files were made
    // in, so b.zip comes first. Number 3 is past the last row and must give no name.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(nameOf(*list, childNumber(1)), L"b.zip");
    EXPECT_EQ(nameOf(*list, childNumber(2)), L"Música.jclic.zip");
    EXPECT_EQ(nameOf(*list, childNumber(3)), std::nullopt);
}

TEST_F(AccessibilityTest, ListRowsAreItemsWithTheirSelectionAndPlace)
{
    const ProjectFolder projects({"c.zip", "a.zip", "b.zip"});
    FileListBox& list = *form->projectList;
    list.assignFolder(projects.path());
    list.windowShown();
    const AccessiblePtr object = accessibleOf(list.hwnd());
    ASSERT_NE(object, nullptr);

    // Starts as a pointer that is not null, so the check for null below proves that the call
    // itself cleared it.
    IDispatch* row = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(object->get_accChild(childNumber(2), &row), S_FALSE); // a row is a simple element
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(numberOf(&IAccessible::get_accRole, *object, childNumber(2)), ROLE_SYSTEM_LISTITEM);
    EXPECT_EQ(textOf(&IAccessible::get_accDefaultAction, *object, childNumber(2)), std::nullopt);

    VARIANT selection;
    EXPECT_EQ(object->get_accSelection(&selection), S_FALSE);
    // The first press only selects the caret's row, the first one; the second moves to row index
    // 1, which is child number 2.
    SendMessageW(list.hwnd(), WM_KEYDOWN, VK_DOWN, 0);
    SendMessageW(list.hwnd(), WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_EQ(object->get_accSelection(&selection), S_OK);
    EXPECT_EQ(selection.lVal, 2);
    // The state is a set of flags and others may be on as well, so only the selected bit is
    // tested.
    EXPECT_TRUE(numberOf(&IAccessible::get_accState, *object, childNumber(2)) & STATE_SYSTEM_SELECTED);
    EXPECT_FALSE(numberOf(&IAccessible::get_accState, *object, childNumber(1)) & STATE_SYSTEM_SELECTED);

    // The second row lies one row height below the first, inside the list.
    long left[2]{}, top[2]{}, width[2]{}, height[2]{};
    for (long i = 0; i < 2; ++i)
        ASSERT_EQ(object->accLocation(&left[i], &top[i], &width[i], &height[i], childNumber(i + 1)), S_OK);
    EXPECT_EQ(top[1] - top[0], list.itemHeight());
    EXPECT_EQ(height[0], list.itemHeight());
    VARIANT hit;
    // accLocation and accHitTest both use screen coordinates, so a point two pixels inside the
    // second row's corner can be passed straight back and must find child 2.
    ASSERT_EQ(object->accHitTest(left[1] + 2, top[1] + 2, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, 2);

    VARIANT next;
    ASSERT_EQ(object->accNavigate(NAVDIR_NEXT, childNumber(2), &next), S_OK);
    EXPECT_EQ(next.lVal, 3);
    // Child 3 is the last of the three rows, so there is nothing after it: S_FALSE, not an error.
    EXPECT_EQ(object->accNavigate(NAVDIR_NEXT, childNumber(3), &next), S_FALSE);
}

TEST_F(AccessibilityTest, OnlyPushButtonsHaveADefaultActionAndItClicksThem)
{
    const AccessiblePtr banner = accessibleOf(form->banner->hwnd());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(textOf(&IAccessible::get_accDefaultAction, *banner, kSelf), std::nullopt);
    // Any result but S_OK will do, as the exact error is not part of what is checked.
    EXPECT_NE(banner->accDoDefaultAction(kSelf), S_OK);

    std::vector<std::string> clicked;
    // Replacing the handlers keeps the presses from doing their real work. The exit panel's would
    // close the window, and the two buttons after it could not be asked.
    form->exitPanel->onClick = [&] { clicked.push_back("exit panel"); };
    form->installHint->onClick = [&] { clicked.push_back("hint button"); };
    form->installButton->onClick = [&] { clicked.push_back("install button"); };
    for (const HWND button : {form->exitPanel->hwnd(), form->installHint->hwnd(), form->installButton->hwnd()}) {
        const AccessiblePtr object = accessibleOf(button);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(textOf(&IAccessible::get_accDefaultAction, *object, kSelf), L"Presionar");
        // The press runs later, from the message loop, so the count is taken before the action and
        // the wait is for one more than that. Waiting for each press in turn also fixes the order
        // compared at the end.
        const std::size_t before = clicked.size();
        EXPECT_EQ(object->accDoDefaultAction(kSelf), S_OK);
        EXPECT_TRUE(runMessagesUntil([&] { return clicked.size() > before; }));
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"exit panel", "hint button", "install button"}));
}

TEST_F(AccessibilityTest, TheExitPanelsDefaultActionClosesTheWindow)
{
    const AccessiblePtr exit = accessibleOf(form->exitPanel->hwnd());
    ASSERT_NE(exit, nullptr);
    // A copy of the handle, because it is still asked about after the window is destroyed.
    const HWND window = form->hwnd();
    ASSERT_EQ(exit->accDoDefaultAction(kSelf), S_OK);
    EXPECT_TRUE(IsWindow(window)); // the press runs after the screen reader's call returns
    EXPECT_TRUE(runMessagesUntil([window] { return !IsWindow(window); }));
    // What the screen reader still holds tells it the control is gone.
    BSTR name = nullptr;
    // The reference held in exit keeps the accessible object alive after its control's window is
    // gone, so the call can still be made and has to answer with this error instead of reaching
    // for the control.
    EXPECT_EQ(exit->get_accName(kSelf, &name), RPC_E_DISCONNECTED);
}

TEST_F(AccessibilityTest, ScreenReadersListTheRowsAsChildren)
{
    const ProjectFolder projects({"b.zip", "a.zip"});
    form->projectList->assignFolder(projects.path());
    form->projectList->windowShown();
    const AccessiblePtr list = accessibleOf(form->projectList->hwnd());
    ASSERT_NE(list, nullptr);
    VARIANT children[3];
    long obtained = 0;
    if (!systemHasAccessibleChildren())
        GTEST_SKIP() << "this system's AccessibleChildren is not implemented";
    // Fewer children than asked for: S_FALSE, as documented.
    ASSERT_EQ(AccessibleChildren(list.get(), 0, 3, children, &obtained), S_FALSE);
    // Fatal on a mismatch, because the loop reads as many entries as this says and only the filled
    // ones hold a value.
    ASSERT_EQ(obtained, 2);
    for (long i = 0; i < obtained; ++i) {
        EXPECT_EQ(children[i].vt, VT_I4);
        // Each child comes back as a plain number, which is passed on unchanged to ask the list
        // for that row's name. The rows are sorted, so a.zip is first although b.zip was made
        // first.
        EXPECT_EQ(nameOf(*list, children[i]), i == 0 ? L"a.zip" : L"b.zip");
    }
}

} // namespace
} // namespace quintavo::win32
