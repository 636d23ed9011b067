// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelistbox.h"

#include "colour.h"
#include "core/catalogue/listselection.h"
#include "core/layout/filerowlayout.h"
#include "platform/widetext.h"

#include <shellapi.h>
#include <windowsx.h>

#include <chrono>

namespace quintavo::win32 {

namespace {

// LBS_NODATA makes the system list box keep only a row count: no text and no item data. Each name
// is fetched from m_projects when its row is drawn, so the count set by LB_SETCOUNT has to follow
// m_projects whenever the rows change.
constexpr DWORD kListStyle = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NODATA
                             | LBS_NOINTEGRALHEIGHT;
constexpr int kNoRow = -1;

// The system list box takes row heights up to 255 pixels.
constexpr int kLargestRowHeight = 255;

// WM_DPICHANGED_AFTERPARENT, which Windows 10 sends a child once its window moved to a
// monitor of another resolution; the headers name it only for Windows 10 programs.
constexpr UINT kDpiChangedAfterParent = 0x02E3;

// Posted to the list by a worker: the lParam is a ReadResult the list takes over.
constexpr UINT kRowsRead = WM_APP + 1;
// Posted to the list by the folder's watch: the wParam is a platform::FolderNews.
constexpr UINT kFolderNews = WM_APP + 2;
// The timer that wakes the list when its schedule says.
constexpr UINT_PTR kWakeTimer = 0x5157;

DWORD WINAPI runReadJob(void* parameter)
{
    // The job was released to this thread by runOnWorker, so it is owned, and freed, here.
    const std::unique_ptr<std::function<void()>> read(static_cast<std::function<void()>*>(parameter));
    (*read)();
    return 0;
}

} // namespace

FileListBox::FileListBox(Control* parent, const layout::design::ControlDesign& design, int itemHeight)
    : Control(parent)
    , m_colour(colourRef(design.colour))
    , m_background(CreateSolidBrush(m_colour))
    , m_itemHeight(itemHeight)
    , m_follow(m_projects, *this, [this](ReadResult result) {
        // A message carries only a pointer, so the result moves to the heap. It belongs to the
        // queue once the post succeeds; when the post fails, the unique_ptr still frees it.
        auto posted = std::make_unique<ReadResult>(std::move(result));
        if (PostMessageW(hwnd(), kRowsRead, 0, reinterpret_cast<LPARAM>(posted.get())))
            posted.release();
    })
{
    setLayoutFont(design.font);
    // The stored row height, not the one a change of font would give: before the window
    // exists its font is not made, and what was measured is the screen's own font,
    // which at a higher resolution asks for taller rows.
    m_itemHeight = itemHeight;
    createWindow(L"LISTBOX", kListStyle, WS_EX_CLIENTEDGE, design.bounds);
    SendMessageW(hwnd(), LB_SETITEMHEIGHT, 0, m_itemHeight);
}

FileListBox::~FileListBox()
{
    // A worker still reading, perhaps stuck on a share that stopped answering, is left
    // to finish on its own: its rows then go nowhere. Rows already posted are freed.
    m_follow.stop();
    KillTimer(hwnd(), kWakeTimer);
    // Only kRowsRead is taken out, because its lParam owns memory; kFolderNews carries a plain
    // value. The window must still exist here, as its messages are found by its handle.
    MSG message{};
    while (PeekMessageW(&message, hwnd(), kRowsRead, kRowsRead, PM_REMOVE))
        delete reinterpret_cast<ReadResult*>(message.lParam);
}

void FileListBox::assignFolder(const std::string& path, std::optional<FolderListing> listed)
{
    m_projects.enter(path);
    if (listed)
        m_projects.read(std::move(*listed));
    else
        m_projects.read();
    showRows(kNoRow, 0);
    // The callback holds the window handle by value and only posts, so news is dealt with in
    // handle(), on the thread that owns the list.
    m_follow.folderRead([window = hwnd()](platform::FolderNews news) {
        PostMessageW(window, kFolderNews, static_cast<WPARAM>(news), 0);
    });
}

void FileListBox::windowShown()
{
    m_windowShown = true;
    startAfresh(m_follow.shows(isChanging()));
}

std::string FileListBox::selectedFilePath() const
{
    const int row = selectedRow();
    if (row == kNoRow)
        return {};
    return m_projects.pathOf(static_cast<std::size_t>(row));
}

int FileListBox::selectedRow() const
{
    const auto row = static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0));
    // The row is also checked against m_projects, which can already hold other rows than the
    // window shows. With row 7 selected and only 4 rows left in m_projects, the answer is kNoRow,
    // and no caller indexes past the end.
    return row == LB_ERR || row >= static_cast<int>(m_projects.size()) ? kNoRow : row;
}

int FileListBox::rowTotal() const
{
    // This is the window's own count, which changes only when showRows sets it.
    return static_cast<int>(SendMessageW(hwnd(), LB_GETCOUNT, 0, 0));
}

void FileListBox::setItemHeight(int height)
{
    // An unchanged height must not reach rebuild(), which may clear the user's selection.
    if (height == m_itemHeight)
        return;
    m_itemHeight = height;
    rebuild();
}

void FileListBox::fontHeightChanged()
{
    m_itemHeight = layout::rowHeightForCell(fontCellHeight());
    rebuild();
}

void FileListBox::rebuild()
{
    // m_itemHeight keeps the height asked for and only the message is limited: 300 is stored as
    // 300 and sent as 255.
    SendMessageW(hwnd(), LB_SETITEMHEIGHT, 0, std::min(m_itemHeight, kLargestRowHeight));
    startAfresh(m_follow.rebuilt(isChanging(), m_windowShown));
}

void FileListBox::changeEnded()
{
    startAfresh(m_follow.changeEnded(m_windowShown));
}

void FileListBox::startAfresh(bool afresh)
{
    // A new window in effect from now: what the user picks while the folder is read
    // stays picked when its rows come.
    if (afresh)
        clearSelection();
}

void FileListBox::runOnWorker(std::function<void()> read)
{
    auto job = std::make_unique<std::function<void()>>(std::move(read));
    // The thread owns the job only once it has been created; otherwise the unique_ptr frees it on
    // return.
    if (const HANDLE thread = CreateThread(nullptr, 0, runReadJob, job.get(), 0, nullptr)) {
        job.release();
        // Closing the handle does not stop the thread; it only gives up a reference nobody waits
        // on.
        CloseHandle(thread);
    }
}

void FileListBox::takeReadRows(ReadResult result)
{
    // Rows the follower turns down are dropped here, before the list or m_projects is touched.
    if (!m_follow.rowsBack(result))
        return;
    // The top row and the selection are read while the window and m_projects still hold the old
    // rows; selectedRow() checks against the size of m_projects, which accept() may change.
    const auto top = static_cast<int>(SendMessageW(hwnd(), LB_GETTOPINDEX, 0, 0));
    const TakenRows taken = m_projects.accept(std::move(result), selectedRow(), top);
    showRows(taken.selectedRow, std::max(taken.topRow, 0));
    // The handler runs after showRows, so rowTotal() already gives the new count when it asks.
    if (taken.countChanged && onCountChanged)
        onCountChanged();
}

void FileListBox::wakeAfter(std::optional<std::chrono::milliseconds> wait)
{
    // Setting a timer with the same id replaces the pending one, so at most one wake is
    // outstanding. Waits below USER_TIMER_MINIMUM (10 ms) are raised to it: 3 ms becomes 10, and
    // so does a negative wait.
    if (wait)
        SetTimer(hwnd(), kWakeTimer, static_cast<UINT>(std::max<long long>(wait->count(), USER_TIMER_MINIMUM)), nullptr);
    else
        KillTimer(hwnd(), kWakeTimer);
}

bool FileListBox::inView() const
{
    // A minimised window still counts as visible to the system, hence the second test on the
    // top-level window. A list merely covered by other windows is in view.
    return IsWindowVisible(hwnd()) && !IsIconic(GetAncestor(hwnd(), GA_ROOT));
}

void FileListBox::clearSelection()
{
    SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    // The caret is separate from the selection and would otherwise stay on its old row, from where
    // the keys go on.
    SendMessageW(hwnd(), LB_SETCARETINDEX, 0, FALSE);
    SendMessageW(hwnd(), LB_SETTOPINDEX, 0, 0);
}

void FileListBox::showRows(int selectedRow, int topRow)
{
    if (!m_zipIcon && m_projects.size() > 0)
        takeZipIcon();
    // A new window in effect: new row height, the folder's rows, no selection but the
    // user's latest pick, `topRow` at the top.
    SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd(), LB_SETITEMHEIGHT, 0, std::min(m_itemHeight, kLargestRowHeight));
    // The count comes before the selection and the top row, since both must name rows that exist.
    SendMessageW(hwnd(), LB_SETCOUNT, m_projects.size(), 0);
    clearSelection();
    if (selectedRow != kNoRow)
        SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(selectedRow), 0);
    // The top row is set last because LB_SETCURSEL may scroll to bring the selected row into view.
    SendMessageW(hwnd(), LB_SETTOPINDEX, static_cast<WPARAM>(topRow), 0);
    SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
    // Turning redrawing back on does not repaint what changed meanwhile, so the whole list is
    // invalidated.
    InvalidateRect(hwnd(), nullptr, TRUE);
}

HBRUSH FileListBox::backgroundBrush(HDC dc)
{
    // The system fills the caret's place in an empty list with the background colour.
    SetBkColor(dc, m_colour);
    // The brush stays owned by m_background; whoever fills with it must not delete it.
    return m_background.get();
}

bool FileListBox::drawItem(const DRAWITEMSTRUCT& item)
{
    const HDC dc = item.hDC;
    const RECT& rowRect = item.rcItem;
    // The system passes item -1 to draw the focus of an empty list. That, or a row m_projects does
    // not have, counts as handled with nothing drawn.
    if (item.itemID == static_cast<UINT>(-1) || item.itemID >= m_projects.size())
        return true;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const SelectedObject chosen(dc, fontHandle());

    // The text height is measured with the list's font, so the font has to be selected first.
    SIZE sample{};
    GetTextExtentPoint32W(dc, L"Pp", 2, &sample);
    const layout::FileRowLayout row = layout::fileRowLayout(
        {rowRect.left, rowRect.top, rowRect.right - rowRect.left, rowRect.bottom - rowRect.top}, sample.cy, m_iconSize);
    const RECT itemArea{row.itemArea.left, row.itemArea.top, row.itemArea.left + row.itemArea.width,
                        row.itemArea.top + row.itemArea.height};

    // The whole row is filled first and the highlight covers only the item area, so the rest of a
    // selected row keeps the list's colour.
    FillRect(dc, &rowRect, m_background.get());
    if (selected)
        FillRect(dc, &itemArea, GetSysColorBrush(COLOR_HIGHLIGHT));
    if (m_zipIcon)
        ImageList_Draw(m_zipIcon.get(), 0, dc, row.iconLeft, row.iconTop, selected ? ILD_SELECTED : ILD_NORMAL);

    platform::toWide(m_projects.name(item.itemID), m_shownName);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ExtTextOutW(dc, row.textLeft, row.textTop, ETO_CLIPPED, &itemArea, m_shownName.c_str(),
                static_cast<UINT>(m_shownName.size()), nullptr);
    // The focus rectangle is drawn by XOR, so it must come after everything it lies over.
    if (item.itemState & ODS_FOCUS) {
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        SetBkColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_WINDOW));
        DrawFocusRect(dc, &itemArea);
    }
    return true;
}

void FileListBox::takeZipIcon()
{
    const int size = layout::smallIconSize(monitorPixelsPerInch());
    // When the wanted size exceeds the system's small icon, the large one is taken: with small
    // icons of 16, a size of 24 starts from the large image rather than stretching the small one.
    const UINT image = size <= GetSystemMetrics(SM_CXSMICON) ? SHGFI_SMALLICON : SHGFI_LARGEICON;
    SHFILEINFOW info{};
    // SHGFI_USEFILEATTRIBUTES makes the shell go by the extension alone, so no such file has to
    // exist.
    if (SHGetFileInfoW(L".zip", FILE_ATTRIBUTE_NORMAL, &info, sizeof info, SHGFI_ICON | image | SHGFI_USEFILEATTRIBUTES)
            == 0
        || info.hIcon == nullptr)
        return;
    // The icon returned is the caller's to destroy; the image list keeps its own copy.
    const IconHandle icon(info.hIcon);
    // A list of the icon's size draws the icon to that size as it takes it.
    ImageListHandle list(ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 1, 0));
    if (!list || ImageList_AddIcon(list.get(), icon.get()) < 0)
        return;
    // Icon and size change together and only at the end, so a failure above leaves the earlier
    // pair in use.
    m_zipIcon = std::move(list);
    m_iconSize = size;
}

int FileListBox::rowAt(int x, int y) const
{
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int height = static_cast<int>(SendMessageW(hwnd(), LB_GETITEMHEIGHT, 0, 0));
    if (!PtInRect(&client, POINT{x, y}) || height <= 0)
        return kNoRow;
    // With row 5 at the top and rows 16 high, y = 40 gives 5 + 40 / 16 = 7. Points outside the
    // client area were refused above, so y is not negative here; space below the last row gives
    // kNoRow.
    const int row = static_cast<int>(SendMessageW(hwnd(), LB_GETTOPINDEX, 0, 0)) + y / height;
    return row < rowTotal() ? row : kNoRow;
}

void FileListBox::raiseClick()
{
    if (onClick)
        onClick();
}

LRESULT FileListBox::keyDown(WPARAM key, LPARAM lParam)
{
    class Keyed final : public SelectableList {
    public:
        Keyed(FileListBox& list, WPARAM key, LPARAM lParam)
            : m_list(list)
            , m_key(key)
            , m_lParam(lParam)
        {
        }
        int rowCount() const override { return m_list.rowTotal(); }
        int caretRow() const override
        {
            const auto caret = static_cast<int>(SendMessageW(m_list.hwnd(), LB_GETCARETINDEX, 0, 0));
            return caret == LB_ERR ? kNoRow : caret;
        }
        int selectedRow() const override { return m_list.selectedRow(); }
        void selectRow(int row) override { SendMessageW(m_list.hwnd(), LB_SETCURSEL, static_cast<WPARAM>(row), 0); }
        // The base class is called by name: the virtual handle() would lead straight back to
        // keyDown. The result stays 0 when the key is not passed on.
        void passKeyOn() override { result = m_list.Control::handle(WM_KEYDOWN, m_key, m_lParam); }

        LRESULT result = 0;

    private:
        FileListBox& m_list;
        WPARAM m_key;
        LPARAM m_lParam;
    };

    ListKey listKey = ListKey::Other;
    switch (key) {
    case VK_UP:
        listKey = ListKey::Up;
        break;
    case VK_DOWN:
        listKey = ListKey::Down;
        break;
    case VK_HOME:
        listKey = ListKey::Home;
        break;
    case VK_END:
        listKey = ListKey::End;
        break;
    default:
        break;
    }
    Keyed keyed(*this, key, lParam);
    if (pressListKey(keyed, listKey))
        raiseClick();
    return keyed.result;
}

void FileListBox::typeAhead(wchar_t typed)
{
    // A character beyond the first plane comes as two messages, one for each half.
    if (IS_HIGH_SURROGATE(typed)) {
        m_highSurrogate = typed;
        return;
    }
    std::wstring text;
    // U+1F600 arrives as D83D, then DE00, and is joined here. A pending first half is forgotten at
    // the next character whatever that is, so it never joins a later one.
    if (IS_LOW_SURROGATE(typed) && m_highSurrogate != 0)
        text += m_highSurrogate;
    m_highSurrogate = 0;
    text += typed;
    const std::string character = platform::fromWide(text);
    if (!TypeAhead::types(character))
        return;
    // GetMessageTime is a signed count of milliseconds that turns negative after about 24.8 days;
    // the cast to DWORD keeps it positive, -1 becoming 4294967295.
    const int row = m_typeAhead.typed(character, std::chrono::milliseconds(static_cast<DWORD>(GetMessageTime())),
                                      m_projects.rows(), selectedRow());
    if (row != kNoRow) {
        SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        // LB_SETCURSEL sends no notification, so the click is raised by hand.
        raiseClick();
    }
}

LRESULT FileListBox::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kRowsRead: {
        // Ownership is taken before anything else, so the result is freed however takeReadRows
        // ends.
        const std::unique_ptr<ReadResult> result(reinterpret_cast<ReadResult*>(lParam));
        takeReadRows(std::move(*result));
        return 0;
    }
    case kFolderNews:
        m_follow.news(static_cast<platform::FolderNews>(wParam));
        return 0;
    case WM_TIMER:
        // Timers with other ids go on to the system list box, which may have its own.
        if (wParam != kWakeTimer)
            break;
        // A window timer repeats until killed. It is killed before wake(), so that a new wait set
        // through wakeAfter during the call is not cancelled.
        KillTimer(hwnd(), kWakeTimer);
        m_follow.wake();
        return 0;
    case WM_KEYDOWN:
        return keyDown(wParam, lParam);
    case kDpiChangedAfterParent:
        if (m_zipIcon) {
            takeZipIcon();
            InvalidateRect(hwnd(), nullptr, TRUE);
        }
        break;
    case WM_CHAR:
        // Control characters such as Enter, Tab and Backspace are left to the default handling.
        if (wParam >= L' ') {
            typeAhead(static_cast<wchar_t>(wParam));
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
        // The row is worked out before the system sees the press, which may scroll the list and
        // put another row under the pointer.
        m_click.pressed(rowAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return Control::handle(WM_LBUTTONDOWN, wParam, lParam);
    case WM_LBUTTONDBLCLK:
        m_click.doublePressed(rowAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        // The system list box is given the second press of a double click as an ordinary press.
        return Control::handle(WM_LBUTTONDOWN, wParam, lParam);
    case WM_LBUTTONUP: {
        // The system finishes the release first, so the selection is settled when onClick runs.
        const LRESULT result = Control::handle(message, wParam, lParam);
        if (m_click.released(rowAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))
            raiseClick();
        return result;
    }
    default:
        break;
    }
    return Control::handle(message, wParam, lParam);
}

} // namespace quintavo::win32
