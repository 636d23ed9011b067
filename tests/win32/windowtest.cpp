// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window, built hidden from its designed layout: the proportional resizing
// gives the bounds and fonts of the designed tables at other sizes, and the project list
// raises its click event for the keyboard moves that change its selection and reads its
// folder again on a worker.
#include "MainUnit.h"
#include "controls/button.h"
#include "controls/combobox.h"
#include "controls/filelistbox.h"
#include "controls/panel.h"
#include "resizer/resizerpanel.h"

#include "designedlayout.h"
#include "resizeprinters.h"
#include "win32/widetext.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quintavo::win32 {
namespace {

using resize::Bounds;

// A window can be made: Wine has a display to make it on. A prefix made just now may
// still be bringing its desktop up, so this waits a while for it.
bool windowsCanBeMade()
{
    static const bool canBeMade = [] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const HWND probe =
                CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
            if (probe != nullptr) {
                DestroyWindow(probe);
                return true;
            }
            Sleep(100);
        }
        return false;
    }();
    return canBeMade;
}

// Runs the thread's messages until `done` holds, for ten seconds at the most.
template <typename Done>
bool runMessagesUntil(Done done)
{
    const ULONGLONG end = GetTickCount64() + 10000;
    while (!done()) {
        if (GetTickCount64() > end)
            return false;
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!windowsCanBeMade())
            GTEST_SKIP() << "no display to make windows on";
        form = std::make_unique<TForm1>(nullptr);
    }

    void resizeContent(int width, int height) { form->Files->setBounds({0, 0, width, height}); }

    std::unique_ptr<TForm1> form;
};

struct Expected {
    Bounds bounds;
    int points; // 0: not checked
};

struct SizeCase {
    const char* name;
    int width;
    int height;
    Expected esci, vaiIndietro, panel1, caricaSwf, rzButton1, rzButton2;
    Bounds installaTarget; // its height follows its font, so only its place is checked
};

void expectControl(const Control& control, const Expected& expected, const char* name)
{
    EXPECT_EQ(control.bounds(), expected.bounds) << name;
    if (expected.points != 0) {
        EXPECT_EQ(control.fontPoints(), expected.points) << name;
    }
}

class Rescale : public WindowTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(Rescale, FromTheDesignGivesTheDesignedProportions)
{
    const SizeCase& c = GetParam();
    resizeContent(c.width, c.height);
    expectControl(*form->Esci, c.esci, "Esci");
    expectControl(*form->VaiIndietro, c.vaiIndietro, "VaiIndietro");
    expectControl(*form->Panel1, c.panel1, "Panel1");
    expectControl(*form->CaricaSwf, c.caricaSwf, "CaricaSwf");
    expectControl(*form->RzButton1, c.rzButton1, "RzButton1");
    expectControl(*form->RzButton2, c.rzButton2, "RzButton2");
    const Bounds installa = form->Installa->bounds();
    EXPECT_EQ((Bounds{installa.left, installa.top, installa.width, 0}),
              (Bounds{c.installaTarget.left, c.installaTarget.top, c.installaTarget.width, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Rescale,
    testing::Values(
        SizeCase{"Designed", 579, 454, {{1, 1, 577, 32}, 16}, {{1, 33, 577, 32}, 16}, {{1, 400, 577, 53}, 0},
                 {{1, 65, 577, 335}, 9}, {{8, 8, 177, 33}, 9}, {{232, 8, 97, 33}, 12}, {344, 8, 217, 24}},
        SizeCase{"Double", 1158, 908, {{1, 1, 1156, 64}, 32}, {{1, 65, 1156, 64}, 32}, {{1, 801, 1156, 106}, 0},
                 {{1, 129, 1156, 672}, 0}, {{16, 16, 355, 66}, 18}, {{465, 16, 194, 66}, 24}, {689, 16, 435, 48}},
        SizeCase{"Half", 290, 227, {{1, 1, 288, 16}, 7}, {{1, 17, 288, 16}, 7}, {{1, 200, 288, 26}, 0},
                 {{1, 33, 288, 167}, 0}, {{4, 4, 88, 16}, 4}, {{116, 4, 48, 16}, 5}, {172, 4, 108, 12}}),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST_F(WindowTest, ListFollowsTheHeightItHadWhileTheBarsKeptTheirs)
{
    // Growing to double size, the list is applied first, while the bars are still 32, 32
    // and 53 high: it is 789 pixels high then, 785 inside its sunken border, so its rows
    // are 785 x 18 / 331 high, not 672's share.
    resizeContent(1158, 908);
    EXPECT_EQ(form->CaricaSwf->itemHeight(), 42);
    EXPECT_EQ(form->CaricaSwf->fontPoints(), 18);
}

TEST_F(WindowTest, ZeroHeightAndBackRestoresEveryBound)
{
    resizeContent(1158, 908);
    std::vector<Bounds> before;
    for (const Control* control : form->Files->children())
        before.push_back(control->bounds());

    resizeContent(1158, 0);
    EXPECT_EQ(form->Esci->bounds().height, 0);
    EXPECT_EQ(form->Esci->fontPoints(), 1);
    EXPECT_EQ(form->RzButton1->bounds().height, 0);

    resizeContent(1158, 908);
    std::vector<Bounds> after;
    for (const Control* control : form->Files->children())
        after.push_back(control->bounds());
    EXPECT_EQ(after, before);
}

TEST_F(WindowTest, TextsAndCaptionAreTheDesignedOnes)
{
    wchar_t caption[128]{};
    GetWindowTextW(form->hwnd(), caption, 128);
    EXPECT_EQ(platform::fromWide(caption), design::windowCaption(QUINTAVO_WEB_ADDRESS));
    EXPECT_EQ(platform::fromWide(form->Esci->caption()), "SALIR");
    EXPECT_EQ(platform::fromWide(form->VaiIndietro->caption()), "50 PROYECTOS");
    EXPECT_EQ(platform::fromWide(form->RzButton1->text()), "INSTALAR JAVA SI LOS PROYECTOS NO EMPIEZAN");
    EXPECT_EQ(form->Installa->text(), "Java para Win XP/Vista");
    EXPECT_EQ(SendMessageW(form->Installa->hwnd(), CB_GETCOUNT, 0, 0), 3);
}

// A folder of projects under the system's temporary folder, removed afterwards.
class ProjectFolder {
public:
    explicit ProjectFolder(const std::vector<std::string>& names)
        : m_path(std::filesystem::temp_directory_path() / ("quintavo-window-" + std::to_string(GetCurrentProcessId())))
    {
        std::filesystem::create_directories(m_path);
        for (const std::string& name : names)
            std::ofstream(m_path / name) << "x";
    }
    ~ProjectFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_path.parent_path(), ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string path() const { return platform::fromWide(m_path.wstring()); }

private:
    std::filesystem::path m_path;
};

TEST_F(WindowTest, KeyboardMovesThatChangeTheSelectionRaiseTheClick)
{
    const ProjectFolder folder({"b.zip", "a.zip", "c.zip", "notes.txt"});
    FileListBox& list = *form->CaricaSwf;
    list.assignFolder(folder.path());
    list.windowShown();
    ASSERT_EQ(list.rowTotal(), 3);
    std::vector<int> clicks;
    list.onClick = [&] { clicks.push_back(list.selectedRow()); };

    const auto press = [&](WPARAM key) { SendMessageW(list.hwnd(), WM_KEYDOWN, key, 0); };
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
    FileListBox& list = *form->CaricaSwf;
    list.assignFolder(folder.path());
    list.windowShown();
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

TEST_F(WindowTest, ARealChangeOfFontRereadsTheFolderAndDropsTheSelection)
{
    const ProjectFolder folder({"a.zip", "b.zip"});
    FileListBox& list = *form->CaricaSwf;
    list.assignFolder(folder.path());
    list.windowShown();
    SendMessageW(list.hwnd(), WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_EQ(list.selectedRow(), 0);
    std::ofstream(std::filesystem::path(platform::toWide(folder.path())) / L"c.zip") << "x";

    resizeContent(579, 454); // nothing changes: the rows and the selection stay
    EXPECT_EQ(list.rowTotal(), 2);
    EXPECT_EQ(list.selectedRow(), 0);

    resizeContent(1158, 908);
    // Read on a worker: the rows and the selection stay until its rows come back.
    EXPECT_EQ(list.rowTotal(), 2);
    EXPECT_EQ(list.selectedRow(), 0);
    EXPECT_TRUE(runMessagesUntil([&] { return list.rowTotal() == 3; }));
    EXPECT_EQ(list.rowTotal(), 3);
    EXPECT_EQ(list.selectedRow(), -1);
}

TEST_F(WindowTest, WithNothingSelectedHomeAndEndSelectAnEndAndRaiseTheClick)
{
    const ProjectFolder folder({"b.zip", "a.zip", "c.zip"});
    FileListBox& list = *form->CaricaSwf;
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
