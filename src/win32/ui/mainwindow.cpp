// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "accessibility/screenreader.h"
#include "appresources.h"
#include "controls/button.h"
#include "controls/comscope.h"
#include "controls/combobox.h"
#include "controls/filelistbox.h"
#include "controls/panel.h"
#include "resizer/resizerpanel.h"

#include "core/catalogue/installlayout.h"
#include "core/catalogue/projectcount.h"
#include "core/launch/installertable.h"
#include "core/player/choicestart.h"
#include "core/layout/designedlayout.h"
#include "core/layout/rescalepass.h"
#include "platform/executable.h"
#include "platform/namecollator.h"
#include "platform/programstart.h"
#include "platform/urlopener.h"
#include "platform/widetext.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quintavo::win32 {

namespace {

using layout::design::kWindow;

constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The window's outer bounds for its designed place and client size.
layout::Bounds restoredBounds()
{
    RECT rect{kWindow.left, kWindow.top, kWindow.left + kWindow.clientSize.width,
              kWindow.top + kWindow.clientSize.height};
    AdjustWindowRectEx(&rect, kWindowStyle, FALSE, 0);
    return {kWindow.left, kWindow.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::array<std::string_view, kInstallers.size()> installChoices()
{
    std::array<std::string_view, kInstallers.size()> choices;
    for (std::size_t i = 0; i < kInstallers.size(); ++i)
        choices[i] = kInstallers[i].choice;
    return choices;
}

// The starts' thread, with COM for the shell's starts (an installer that needs an
// administrator, the browser on the player's page).
void withCom(const std::function<void()>& serve)
{
    const ComScope com(COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    serve();
}

// A page the start thread found to open: the shell's opening runs on the window's thread,
// whose message loop it may need (Wine's waits there otherwise, holding later choices).
constexpr UINT kOpenPage = WM_APP + 20;

void start(const platform::ProgramCommand& command)
{
    // Never waited for, and a failed start is not reported; Windows keeps nothing of a
    // started program to collect.
    static_cast<void>(platform::startProgram(command));
}

} // namespace

MainWindow::MainWindow(HWND owner)
    : Control(nullptr)
    , m_starts(withCom)
{
    createWindow(nullptr, kWindowStyle, 0, restoredBounds(), owner);
    loadDesign();
    layout::scaleDesignForScreen(*contentPanel);
    wireEvents();
    contentPanel->resizer().designLoaded();
}

MainWindow::~MainWindow() = default;

void MainWindow::loadDesign()
{
    SetWindowTextW(hwnd(), platform::toWide(texts::windowCaption(QUINTAVO_WEB_ADDRESS)).c_str());
    // The window shows the application's icon, having none of its own.
    for (const auto [kind, width, height] : {std::array{ICON_BIG, SM_CXICON, SM_CYICON},
                                             std::array{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
        const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), kMainIcon, IMAGE_ICON, GetSystemMetrics(width),
                                       GetSystemMetrics(height), LR_SHARED);
        SendMessageW(hwnd(), WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
    }

    makeControls([this](layout::design::ControlKind kind, Control* parent,
                        const layout::design::ControlDesign& designed) -> Control& {
        std::unique_ptr<Control>& made = m_controls[layout::design::creationIndex(designed)];
        made = makeControl(kind, parent != nullptr ? *parent : *this, designed);
        return *made;
    });

    // Docking comes last, so the bars stack in the order of their designed tops.
    for (const layout::design::ControlDesign* docked : layout::design::kDockOrder)
        controlFor(*docked).setAlign(docked->dock);

    // What screen readers announce, as the layout table says; the list's rows by the names
    // they show.
    const RowName projectName = [this](std::size_t row) {
        return row < projectList->projects().size() ? platform::toWide(projectList->projects().name(row)) : L"";
    };
    for (const layout::design::AccessibleDesign& described : layout::design::kAccessibility)
        describeForScreenReaders(controlFor(*described.control), described, projectName);
}

std::unique_ptr<Control> MainWindow::makeControl(layout::design::ControlKind kind, Control& parent,
                                                 const layout::design::ControlDesign& designed)
{
    using layout::design::ControlKind;
    switch (kind) {
    case ControlKind::ResizerPanel:
        return std::make_unique<ResizerPanel>(&parent, designed);
    case ControlKind::Panel:
        return std::make_unique<Panel>(&parent, designed);
    case ControlKind::List: {
        auto list = std::make_unique<FileListBox>(&parent, designed, kWindow.listItemHeight);
        list->projects().setMask(std::string(kProjectMask));
        return list;
    }
    case ControlKind::Button:
        return std::make_unique<Button>(&parent, designed, designed.buttonFrame);
    case ControlKind::Combo:
        return std::make_unique<ComboBox>(&parent, designed, installChoices());
    }
    throw std::logic_error("a control of no known kind");
}

std::vector<HWND> MainWindow::tabOrder() const
{
    std::vector<HWND> order;
    for (const layout::design::ControlDesign* stop : layout::design::kTabOrder)
        order.push_back(controlFor(*stop).hwnd());
    return order;
}

void MainWindow::wireEvents()
{
    projectList->onClick = [this] { onProjectChosen(); };
    exitPanel->onClick = [this] { onExitClicked(); };
    installButton->onClick = [this] { onInstallClicked(); };
}

FolderListing MainWindow::listProjectFolder()
{
    platform::NameCollator collator;
    return listFolder(installPath(deriveBaseFolder(platform::executablePath()), kProjectFolder), kProjectMask,
                      kProjectMask, collator);
}

void MainWindow::openInstall()
{
    m_session.baseFolder = deriveBaseFolder(platform::executablePath());
    projectList->assignFolder(installPath(m_session.baseFolder, kProjectFolder), std::exchange(m_listedEarlier, std::nullopt));
    m_jclicAnswers.start(installPath(m_session.baseFolder, kProjectFolder));

    // Cursor number 1: the cursor file, or the standard arrow when it cannot be loaded.
    m_customCursor.reset(LoadCursorFromFileW(platform::toWide(installPath(m_session.baseFolder, kCursorFile)).c_str()));
    const HCURSOR cursor = m_customCursor ? m_customCursor.get() : LoadCursorW(nullptr, IDC_ARROW);
    setControlCursor(cursor);
    for (const layout::design::ControlDesign* shown : layout::design::kCursorControls)
        controlFor(*shown).setControlCursor(cursor);

    showProjectCount();
    // From now on the count follows the folder with the list.
    projectList->onCountChanged = [this] { showProjectCount(); };
}

void MainWindow::showProjectCount()
{
    banner->setCaption(platform::toWide(bannerText(projectList->projects().count())));
}

void MainWindow::onProjectChosen()
{
    // Under Wine even a look-up of files off the share waits while another thread waits on
    // a share that stopped answering, so which player takes the choice is found off this
    // thread too.
    m_starts.post([choice = player::chooseFromList(m_session, projectList->projects().mask(), projectList->selectedFilePath()),
                   browser = m_browserPlayer, window = hwnd()] {
        const player::ChoiceStart chosen = choice.lookUp(*browser);
        if (chosen.program)
            start(*chosen.program);
        if (chosen.pageAddress) {
            auto address = std::make_unique<std::string>(*chosen.pageAddress);
            if (PostMessageW(window, kOpenPage, 0, reinterpret_cast<LPARAM>(address.get())))
                static_cast<void>(address.release());
        }
    });
}

void MainWindow::onExitClicked()
{
    PostMessageW(hwnd(), WM_CLOSE, 0, 0);
}

void MainWindow::onInstallClicked()
{
    // The installers' commands are made from the box's text alone; their starts wait on
    // the disk, so off this thread.
    for (const platform::ProgramCommand& installer :
         installerStarts(m_session.baseFolder, [this] { return installerChoice->text(); }))
        m_starts.post([installer] { start(installer); });
}

WorkUnderWay MainWindow::workUnderWay()
{
    // The starts are asked first: a choice's start makes the player's server.
    const bool starting = !m_starts.finish(std::chrono::milliseconds(0));
    return {starting, projectList->readsUnderWay(), m_jclicAnswers.underWay(), m_browserPlayer->servingUnderWay()};
}

void MainWindow::onFirstActivation()
{
    SetFocus(projectList->hwnd());
}

void MainWindow::show()
{
    ShowWindow(hwnd(), SW_SHOWMAXIMIZED);
    UpdateWindow(hwnd());
    // What the system answers to the showing (under Wine, the size the X server or the
    // window manager gives the window) comes in as messages are first looked at: it is
    // still the showing, which the rows read before it stand for.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    projectList->windowShown();
}

bool MainWindow::moveFocusByKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || GetKeyState(VK_CONTROL) < 0
        || (message.hwnd != hwnd() && !IsChild(hwnd(), message.hwnd)))
        return false;
    const layout::FocusStep step = GetKeyState(VK_SHIFT) < 0 ? layout::FocusStep::Backward : layout::FocusStep::Forward;
    if (const HWND next = nextTabStop(tabOrder(), GetFocus(), step))
        SetFocus(next);
    return true;
}

void MainWindow::activated()
{
    // The activation handler runs once, when the focus first enters the window; later
    // returns give the focus back to the control that had it.
    if (!m_activatedOnce) {
        m_activatedOnce = true;
        onFirstActivation();
        return;
    }
    SetFocus(m_lastFocus != nullptr && IsWindow(m_lastFocus) ? m_lastFocus : projectList->hwnd());
    projectList->windowActivatedAgain();
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kOpenPage: {
        const std::unique_ptr<std::string> address(reinterpret_cast<std::string*>(lParam));
        static_cast<void>(platform::openUrl(*address));
        return 0;
    }
    case WM_SIZE:
        // Minimised, the window keeps its contents' size, so no rescale runs.
        if (wParam != SIZE_MINIMIZED && contentPanel)
            contentPanel->setBounds({0, 0, LOWORD(lParam), HIWORD(lParam)});
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus != nullptr && IsChild(hwnd(), focus))
                m_lastFocus = focus;
        } else if (HIWORD(wParam) == 0) {
            activated();
        }
        return 0;
    case WM_SYSCOMMAND:
        // Minimising goes through the window that owns the task-bar button.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && GetWindow(hwnd(), GW_OWNER) != nullptr) {
            ShowWindow(GetWindow(hwnd(), GW_OWNER), SW_MINIMIZE);
            return 0;
        }
        break;
    case WM_GETMINMAXINFO: {
        // Maximised, the window is its monitor's work area plus its frame. Windows caps a
        // window's size at the screen plus a frame of the system's metrics; where those
        // are scaled for a higher resolution (a caption taller than the one a window
        // manager draws, under Wine) that cap is below the maximised size and the window
        // would stop short of the screen's bottom.
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (GetMonitorInfoW(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTONEAREST), &monitor)) {
            RECT maximised = monitor.rcWork;
            AdjustWindowRectEx(&maximised, kWindowStyle, FALSE, 0);
            limits->ptMaxTrackSize.x = std::max<LONG>(limits->ptMaxTrackSize.x, maximised.right - maximised.left);
            limits->ptMaxTrackSize.y = std::max<LONG>(limits->ptMaxTrackSize.y, maximised.bottom - maximised.top);
        }
        return 0;
    }
    case WM_DPICHANGED: {
        // Moved to a screen of another resolution: the window takes the size the system
        // suggests, and the content panel rescales to it.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return Control::handle(message, wParam, lParam);
}

} // namespace quintavo::win32
