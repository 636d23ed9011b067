// SPDX-License-Identifier: GPL-3.0-or-later
// barerescale [PASSES] [ROWS]: the least a Win32 program does for one rescale pass of a
// window like the launcher's, the yardstick for rescalebench. The same windows of the
// same classes and styles (a content panel holding an owner-drawn list of ROWS rows
// (10,000), two bars, an exit bar and a bottom bar with two buttons and an editable
// drop-down box) are resized back and forth between 579 x 454 and 1158 x 908 of content,
// each pass moving every window once in one batch per parent and giving each a new font
// once, with drawing held until the end. Prints the figures as rescalebench does:
//   pass_ms=M pass_min_ms=M frame_ms=M frame_min_ms=M
#include "rescalepasses.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <utility>

namespace {

// Builds a tree of windows and lets timeRescalePasses resize its top one. Each resize comes back
// as WM_SIZE to windowProcedure, which finds the shared Window record through the top window's
// user data and calls rescale to lay out the rest. The record lives on wmain's stack, so the top
// window is destroyed before wmain returns. The fonts in it belong to this program and are
// replaced on each pass.
constexpr wchar_t kClass[] = L"BareRescale";
constexpr int kWidth = 579;
constexpr int kHeight = 454;

// Bounds and font height at 579 x 454; each pass scales them by the content's width.
struct Piece {
    int left;
    int top;
    int width;
    int height;
    int fontHeight;
};
// The four pieces stack without gaps inside a one-pixel margin: 1 + 32 = 33, 33 + 32 = 65, 65 +
// 335 = 400 and 400 + 53 = 453, one short of the content's 454.
constexpr Piece kTopBar{1, 1, 577, 32, -21};
constexpr Piece kBanner{1, 33, 577, 32, -21};
constexpr Piece kList{1, 65, 577, 335, -13};
constexpr Piece kBottomBar{1, 400, 577, 53, -21};
// The bounds from here on are relative to the bottom bar, not to the content panel.
constexpr Piece kHintButton{8, 8, 177, 33, -12};
constexpr Piece kInstallButton{232, 8, 97, 33, -16};
// For a drop-down combo box the height takes in the dropped list, which is why 133 exceeds the
// bar's own 53.
constexpr Piece kChoice{344, 8, 217, 133, -13};
constexpr int kRowHeight = 17;

struct Window {
    HWND content = nullptr;
    HWND topBar = nullptr;
    HWND banner = nullptr;
    HWND list = nullptr;
    HWND bottomBar = nullptr;
    HWND hintButton = nullptr;
    HWND installButton = nullptr;
    HWND choice = nullptr;
    // One font per window in the order of `fonted` in rescale; null until the first pass has made
    // one.
    std::array<HFONT, 7> fonts{};
};

int scaled(int value, int scale)
{
    return value * scale;
}

HDWP defer(HDWP batch, HWND window, const Piece& piece, int scale)
{
    // DeferWindowPos may return a different batch handle, so callers must carry on with the
    // returned one. SWP_NOCOPYBITS drops the old pixels, since everything is drawn anew at the new
    // scale.
    return DeferWindowPos(batch, window, nullptr, scaled(piece.left, scale), scaled(piece.top, scale),
                          scaled(piece.width, scale), scaled(piece.height, scale),
                          SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

HFONT makeFont(int height)
{
    // A negative height asks for character height rather than cell height, and scaling keeps the
    // sign: -21 at scale 2 gives -42.
    return CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
}

// One pass: every window moved once, in one batch per parent, and given its new font.
void rescale(Window& w, int width, int height)
{
    // Whole-number division: 1158 / 579 gives 2, while 1000 / 579 still gives 1. The lower bound
    // of 1 keeps a narrower or zero width from collapsing every piece to nothing.
    const int scale = std::max(1, width / kWidth);
    // Holds back drawing in the content panel until the matching TRUE below; without that second
    // message the panel would stay undrawn.
    SendMessageW(w.content, WM_SETREDRAW, FALSE, 0);
    // This sends the panel its own WM_SIZE, but its user data is null, so rescale is not entered
    // again.
    SetWindowPos(w.content, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    HDWP bars = BeginDeferWindowPos(4);
    bars = defer(bars, w.topBar, kTopBar, scale);
    bars = defer(bars, w.banner, kBanner, scale);
    bars = defer(bars, w.list, kList, scale);
    bars = defer(bars, w.bottomBar, kBottomBar, scale);
    EndDeferWindowPos(bars);
    // A batch may only hold windows with the same parent, so the bottom bar's children need a
    // second one.
    HDWP bottom = BeginDeferWindowPos(3);
    bottom = defer(bottom, w.hintButton, kHintButton, scale);
    bottom = defer(bottom, w.installButton, kInstallButton, scale);
    bottom = defer(bottom, w.choice, kChoice, scale);
    EndDeferWindowPos(bottom);

    const std::array<std::pair<HWND, const Piece*>, 7> fonted{{{w.topBar, &kTopBar},
                                                               {w.banner, &kBanner},
                                                               {w.list, &kList},
                                                               {w.bottomBar, &kBottomBar},
                                                               {w.hintButton, &kHintButton},
                                                               {w.installButton, &kInstallButton},
                                                               {w.choice, &kChoice}}};
    for (std::size_t i = 0; i < fonted.size(); ++i) {
        // The old font is deleted only after the control has been given the new one, so no control
        // is left holding a deleted font.
        const HFONT font = makeFont(scaled(fonted[i].second->fontHeight, scale));
        SendMessageW(fonted[i].first, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (w.fonts[i] != nullptr)
            DeleteObject(w.fonts[i]);
        w.fonts[i] = font;
    }
    // An owner-drawn list with fixed rows does not take its row height from the font, so it is set
    // here: 17, or 34 at scale 2.
    SendMessageW(w.list, LB_SETITEMHEIGHT, 0, scaled(kRowHeight, scale));
    // Index -1 means the combo box's selection field rather than the rows of its list.
    SendMessageW(w.choice, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), scaled(kRowHeight, scale));

    SendMessageW(w.content, WM_SETREDRAW, TRUE, 0);
    // This only marks the panel and its children for painting. Without RDW_UPDATENOW the painting
    // itself comes later, so it is counted in the frame time and not in the resize.
    RedrawWindow(w.content, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Serves the top window, the panel, the bars and the buttons alike. The list's WM_DRAWITEM arrives
// here because the list's parent, the content panel, is of this class.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the top-level window knows the others.
    auto* w = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_SIZE:
        // Messages sent while the top window is being created find no pointer yet, and later ones
        // may find no content panel; both are passed over.
        if (w != nullptr && w->content != nullptr)
            rescale(*w, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // The same text is drawn for each row, because a list with LBS_NODATA keeps no strings to
        // ask for.
        FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_WINDOW));
        RECT text = item->rcItem;
        DrawTextW(item->hDC, L"Ciencias naturales ESO 1000.jclic.zip", -1, &text, DT_SINGLELINE | DT_VCENTER);
        return TRUE;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
        EndPaint(window, &paint);
        return 0;
    }
    // Claims the background is erased so that it is not filled twice; WM_PAINT fills the whole
    // update area itself.
    case WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND child(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent)
{
    // The 10 x 10 size is only a start; rescale gives the real bounds.
    return CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // Text that is not a number reads as 0, so it gives one pass here and an empty list below.
    const int passes = argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : 21;
    const int rows = argc > 2 ? std::max(0, static_cast<int>(std::wcstol(argv[2], nullptr, 10))) : 10000;

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClass;
    RegisterClassExW(&windowClass);

    constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, 0, 0};
    // Adjusting an empty rectangle leaves just the frame's thickness, which is added to the
    // content size. The style must match the one the window is created with.
    AdjustWindowRect(&frame, kStyle, FALSE);
    const int extraWidth = frame.right - frame.left;
    const int extraHeight = frame.bottom - frame.top;

    Window w;
    const HWND top = CreateWindowExW(0, kClass, L"barerescale", kStyle, 0, 0, kWidth + extraWidth,
                                     kHeight + extraHeight, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Set before the children exist, so rescale relies on the content check in WM_SIZE until they
    // do.
    SetWindowLongPtrW(top, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&w));
    w.content = child(kClass, WS_CLIPCHILDREN, 0, top);
    w.topBar = child(kClass, WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, w.content);
    w.banner = child(kClass, WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, w.content);
    w.list = child(L"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NODATA | LBS_NOINTEGRALHEIGHT,
                   WS_EX_CLIENTEDGE, w.content);
    w.bottomBar = child(kClass, WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, w.content);
    w.hintButton = child(kClass, 0, 0, w.bottomBar);
    w.installButton = child(kClass, 0, 0, w.bottomBar);
    w.choice = child(L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, w.bottomBar);
    for (const wchar_t* choice : {L"Instalar JClic", L"Instalar Java", L"Instalar todo"})
        SendMessageW(w.choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
    // LB_SETCOUNT works only on a list with LBS_NODATA and without LBS_HASSTRINGS; it sets the
    // number of rows without adding them one by one.
    SendMessageW(w.list, LB_SETCOUNT, static_cast<WPARAM>(rows), 0);
    ShowWindow(top, SW_SHOWNORMAL);
    UpdateWindow(top);
    quintavo::bench::drainMessages();
    quintavo::bench::timeRescalePasses(top, passes);
    DestroyWindow(top);
    // The controls do not own their fonts, so the last set is freed here, once the windows using
    // them are gone.
    for (const HFONT font : w.fonts)
        DeleteObject(font);
    return 0;
}
