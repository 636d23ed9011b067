// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window, built hidden from its designed layout: the proportional resizing
// gives the bounds and fonts of the designed tables at other sizes, and the project list
// raises its click event for the keyboard moves that change its selection and reads its
// folder again on a worker.
#include "mainwindow.h"
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/escapedexception.h"
#include "controls/filelistbox.h"
#include "controls/panel.h"
#include "resizer/resizerpanel.h"

#include "core/layout/designedlayout.h"
#include "knownsizes.h"
#include "platform/widetext.h"
#include "resizeprinters.h"
#include "windowfixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace quintavo::win32 {
namespace {

using layout::Bounds;

class WindowTest : public FormTest {
protected:
    // The project list on `folder`, shown, with its click going nowhere unless a test
    // sets one.
    FileListBox& shownList(const ProjectFolder& folder)
    {
        FileListBox& list = *form->projectList;
        list.onClick = [] {};
        list.assignFolder(folder.path());
        list.windowShown();
        return list;
    }

    void pressKey(FileListBox& list, WPARAM key) { SendMessageW(list.hwnd(), WM_KEYDOWN, key, 0); }

    void resizeContent(int width, int height) { form->contentPanel->setBounds({0, 0, width, height}); }
};

class RescaleTest : public WindowTest, public testing::WithParamInterface<test::KnownSize> {};

TEST_P(RescaleTest, FromTheDesignGivesTheDesignedProportions)
{
    const test::KnownSize& known = GetParam();
    resizeContent(known.content.width, known.content.height);
    const Control* const controls[] = {form->exitPanel,   form->banner,      form->installBar,
                                       form->projectList, form->installHint, form->installButton};
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const test::KnownControl& expected = known.controls[i];
        SCOPED_TRACE(std::string(expected.name));
        EXPECT_EQ(controls[i]->bounds(), expected.bounds);
        if (expected.points != 0) {
            EXPECT_EQ(controls[i]->fontPoints(), expected.points);
        }
    }
    // The choice's height follows its font, so only its place is checked.
    const Bounds installerChoice = form->installerChoice->bounds();
    const Bounds target = known.controls.back().bounds;
    EXPECT_EQ((Bounds{installerChoice.left, installerChoice.top, installerChoice.width, 0}),
              (Bounds{target.left, target.top, target.width, 0}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RescaleTest, testing::ValuesIn(test::kKnownSizes),
                         [](const testing::TestParamInfo<test::KnownSize>& info) {
                             return std::string(info.param.tag);
                         });

TEST_F(WindowTest, ListFollowsTheHeightItHadWhileTheBarsKeptTheirs)
{
    // Growing to double size, the list is applied first, while the bars are still 32, 32
    // and 53 high: it is 789 pixels high then, 785 inside its sunken border, so its rows
    // are 785 x 18 / 331 high, not 672's share.
    resizeContent(1158, 908);
    EXPECT_EQ(form->projectList->itemHeight(), 42);
    EXPECT_EQ(form->projectList->fontPoints(), 18);
}

TEST_F(WindowTest, AMoveToAScreenOfAnotherResolutionTakesTheSuggestedBoundsAndTheirLayout)
{
    // Windows suggests the outer bounds for the new screen; the contents then take the
    // layout any change to that size gives.
    const RECT suggested{100, 80, 1000, 780};
    SendMessageW(form->hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    RECT now{};
    GetWindowRect(form->hwnd(), &now);
    EXPECT_EQ((Bounds{now.left, now.top, now.right - now.left, now.bottom - now.top}), (Bounds{100, 80, 900, 700}));
    RECT client{};
    GetClientRect(form->hwnd(), &client);
    EXPECT_EQ(form->contentPanel->bounds(), (Bounds{0, 0, client.right, client.bottom}));
    std::vector<Bounds> moved;
    std::vector<int> movedPoints;
    for (const Control* control : form->contentPanel->children()) {
        moved.push_back(control->bounds());
        movedPoints.push_back(control->fontPoints());
    }

    resizeContent(579, 454);
    resizeContent(client.right, client.bottom);
    std::vector<Bounds> resized;
    std::vector<int> resizedPoints;
    for (const Control* control : form->contentPanel->children()) {
        resized.push_back(control->bounds());
        resizedPoints.push_back(control->fontPoints());
    }
    EXPECT_EQ(moved, resized);
    EXPECT_EQ(movedPoints, resizedPoints);
}

TEST_F(WindowTest, ZeroHeightAndBackRestoresEveryBound)
{
    resizeContent(1158, 908);
    std::vector<Bounds> before;
    for (const Control* control : form->contentPanel->children())
        before.push_back(control->bounds());

    resizeContent(1158, 0);
    EXPECT_EQ(form->exitPanel->bounds().height, 0);
    EXPECT_EQ(form->exitPanel->fontPoints(), 1);
    EXPECT_EQ(form->installHint->bounds().height, 0);

    resizeContent(1158, 908);
    std::vector<Bounds> after;
    for (const Control* control : form->contentPanel->children())
        after.push_back(control->bounds());
    EXPECT_EQ(after, before);
}

TEST_F(WindowTest, TextsAndCaptionAreTheDesignedOnes)
{
    wchar_t caption[128]{};
    GetWindowTextW(form->hwnd(), caption, 128);
    EXPECT_EQ(platform::fromWide(caption), std::string("Quintavo 1.0   ") + QUINTAVO_WEB_ADDRESS);
    EXPECT_EQ(platform::fromWide(form->exitPanel->caption()), "SALIR");
    EXPECT_EQ(platform::fromWide(form->banner->caption()), "50 PROYECTOS");
    EXPECT_EQ(platform::fromWide(form->installHint->text()), "INSTALAR JAVA SI LOS PROYECTOS NO EMPIEZAN");
    EXPECT_EQ(form->installerChoice->text(), "Java para Win XP/Vista");
    EXPECT_EQ(SendMessageW(form->installerChoice->hwnd(), CB_GETCOUNT, 0, 0), 3);
}

// The button's keys as its key rule says: Enter clicks, Space clicks once let go,
// Shift+Enter does nothing.
TEST_F(WindowTest, InstallButtonClicksOnEnterAndOnSpaceLetGo)
{
    int clicks = 0;
    form->installButton->onClick = [&clicks] { ++clicks; };
    const HWND button = form->installButton->hwnd();
    SendMessageW(button, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(clicks, 1);
    SendMessageW(button, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(clicks, 1) << "Space holds the button down";
    SendMessageW(button, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(clicks, 2);
    SendMessageW(button, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(clicks, 2) << "Space let go when it held nothing";
    BYTE keys[256]{};
    ASSERT_TRUE(GetKeyboardState(keys));
    keys[VK_SHIFT] = 0x80;
    ASSERT_TRUE(SetKeyboardState(keys));
    SendMessageW(button, WM_KEYDOWN, VK_RETURN, 0);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(clicks, 2) << "Shift+Enter";
}

TEST_F(WindowTest, KeyboardMovesThatChangeTheSelectionRaiseTheClick)
{
    const ProjectFolder folder({"b.zip", "a.zip", "c.zip", "notes.txt"});
    FileListBox& list = shownList(folder);
    ASSERT_EQ(list.rowTotal(), 3);
    std::vector<int> clicks;
    list.onClick = [&] { clicks.push_back(list.selectedRow()); };

    const auto press = [&](WPARAM key) { pressKey(list, key); };
    press(VK_DOWN); // the first arrow selects the caret's row
    press(VK_DOWN);
    press(VK_UP);
    press(VK_UP); // already on the first row: no move, no click
    press(VK_END);
    press(VK_END);
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0, 2}));
    EXPECT_EQ(list.selectedFilePath(), folder.path() + "\\c.zip");
}

TEST_F(WindowTest, TypingSelectsTheRowStartingWithWhatWasTyped)
{
    const ProjectFolder folder({"Colores.zip", "casa.zip", "Animales.zip", "numeros.zip"});
    FileListBox& list = shownList(folder);
    std::vector<int> clicks;
    list.onClick = [&] { clicks.push_back(list.selectedRow()); };

    // Rows: Animales, casa, Colores, numeros; letters typed at once make one prefix.
    const auto type = [&](wchar_t letter) { SendMessageW(list.hwnd(), WM_CHAR, letter, 0); };
    type(L'c');
    type(L'O');
    type(L'x'); // nothing starts with "cox": the selection stays
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.selectedFilePath(), folder.path() + "\\Colores.zip");
}

TEST_F(WindowTest, ADoubleClickOnARowRaisesTheClickTwice)
{
    const ProjectFolder folder({"a.zip", "b.zip"});
    FileListBox& list = shownList(folder);
    std::vector<int> clicks;
    list.onClick = [&] { clicks.push_back(list.selectedRow()); };

    // The system sends a double click's second press as a message of its own.
    const auto rowHeight = static_cast<int>(SendMessageW(list.hwnd(), LB_GETITEMHEIGHT, 0, 0));
    const LPARAM secondRow = MAKELPARAM(5, rowHeight + rowHeight / 2);
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        SendMessageW(list.hwnd(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, secondRow);
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
}

TEST_F(WindowTest, ARealChangeOfFontRereadsTheFolderAndDropsTheSelection)
{
    const ProjectFolder folder({"a.zip", "b.zip"});
    FileListBox& list = shownList(folder);
    pressKey(list, VK_DOWN);
    ASSERT_EQ(list.selectedRow(), 0);
    folder.add("c.zip");

    resizeContent(579, 454); // nothing changes: the rows and the selection stay
    EXPECT_EQ(list.rowTotal(), 2);
    EXPECT_EQ(list.selectedRow(), 0);

    resizeContent(1158, 908);
    // Read on a worker: the rows stay until its rows come back, with nothing selected as
    // in a new list.
    EXPECT_EQ(list.rowTotal(), 2);
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_TRUE(runMessagesUntil([&] { return list.rowTotal() == 3; }));
    EXPECT_EQ(list.rowTotal(), 3);
    EXPECT_EQ(list.selectedRow(), -1);
}

TEST_F(WindowTest, ARowPickedWhileTheFolderIsReadStaysPicked)
{
    const ProjectFolder folder({"a.zip", "b.zip"});
    FileListBox& list = shownList(folder);
    folder.add("0.zip");
    resizeContent(1158, 908);
    // The worker's rows come back only through the message loop.
    pressKey(list, VK_DOWN);
    pressKey(list, VK_DOWN);
    ASSERT_EQ(list.selectedFilePath(), folder.path() + "\\b.zip");
    EXPECT_TRUE(runMessagesUntil([&] { return list.rowTotal() == 3; }));
    EXPECT_EQ(list.selectedFilePath(), folder.path() + "\\b.zip");
    EXPECT_EQ(list.selectedRow(), 2);
}

// A control, a top-level window of its own, whose handler throws on one message.
class ThrowingControl : public Control {
public:
    static constexpr UINT kThrow = WM_APP + 20;

    explicit ThrowingControl(HWND owner)
        : Control(nullptr)
    {
        createWindow(nullptr, WS_POPUP, 0, {0, 0, 10, 10}, owner);
    }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kThrow)
            throw std::runtime_error("Ruptura");
        return Control::handle(message, wParam, lParam);
    }
};

// What the owner window was handed.
struct HandedOver {
    int count = 0;
    HWND from = nullptr;
    std::string message;
};

LRESULT CALLBACK recordingOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* handed = reinterpret_cast<HandedOver*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message != kEscapedExceptionMessage || handed == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    ++handed->count;
    handed->from = reinterpret_cast<HWND>(wParam);
    try {
        std::rethrow_exception(*reinterpret_cast<const std::exception_ptr*>(lParam));
    } catch (const std::exception& escaped) {
        handed->message = escaped.what();
    }
    return 0;
}

TEST_F(WindowTest, AnExceptionFromAHandlerGoesToTheOwnerOfItsWindow)
{
    WNDCLASSEXW ownerClass{};
    ownerClass.cbSize = sizeof ownerClass;
    ownerClass.lpfnWndProc = recordingOwnerProc;
    ownerClass.hInstance = GetModuleHandleW(nullptr);
    ownerClass.lpszClassName = L"Quintavo.Test.Owner";
    RegisterClassExW(&ownerClass);
    const HWND owner = CreateWindowExW(0, ownerClass.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                       ownerClass.hInstance, nullptr);
    ASSERT_NE(owner, nullptr);
    HandedOver handed;
    SetWindowLongPtrW(owner, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&handed));

    {
        ThrowingControl control(owner);
        EXPECT_EQ(SendMessageW(control.hwnd(), ThrowingControl::kThrow, 0, 0), 0);
        EXPECT_EQ(handed.count, 1);
        EXPECT_EQ(handed.from, control.hwnd());
        EXPECT_EQ(handed.message, "Ruptura");
    }
    // With no owner the exception still ends its handler, and nothing else happens.
    {
        ThrowingControl orphan(nullptr);
        EXPECT_EQ(SendMessageW(orphan.hwnd(), ThrowingControl::kThrow, 0, 0), 0);
        EXPECT_EQ(handed.count, 1);
    }
    DestroyWindow(owner);
}

TEST_F(WindowTest, WithNothingSelectedHomeAndEndSelectAnEndAndRaiseTheClick)
{
    const ProjectFolder folder({"b.zip", "a.zip", "c.zip"});
    FileListBox& list = *form->projectList;
    std::vector<int> clicks;
    list.onClick = [&] { clicks.push_back(list.selectedRow()); };
    for (const WPARAM key : {VK_END, VK_HOME}) {
        list.assignFolder(folder.path()); // shown anew: nothing selected
        ASSERT_EQ(list.selectedRow(), -1);
        SendMessageW(list.hwnd(), WM_KEYDOWN, key, 0);
    }
    EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
}

} // namespace
} // namespace quintavo::win32
