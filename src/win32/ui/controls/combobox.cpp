// SPDX-License-Identifier: GPL-3.0-or-later
#include "combobox.h"

#include "core/layout/comboboxsize.h"
#include "platform/widetext.h"

namespace quintavo::win32 {

namespace {

constexpr DWORD kComboStyle = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
// Room below the box for its drop-down list of three entries.
constexpr int kDropDownRows = 3;

} // namespace

ComboBox::ComboBox(Control* parent, const layout::design::ControlDesign& design, std::span<const std::string_view> items)
    : Control(parent)
{
    setLayoutFont(design.font);
    createWindow(L"COMBOBOX", kComboStyle, 0, design.bounds);
    SendMessageW(hwnd(), CB_LIMITTEXT, layout::kComboTextLimit, 0);
    for (const std::string_view item : items)
        SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::toWide(item).c_str()));
    // The designed text is one of the entries: that entry is the selected one, so the
    // first move down goes to the next entry, as it does in the Linux window.
    const std::wstring text = platform::toWide(design.text);
    const LRESULT entry = SendMessageW(hwnd(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str()));
    if (entry != CB_ERR)
        SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    else
        SetWindowTextW(hwnd(), text.c_str());
    // The box is as high as designed with its designed font: the rest is its frame.
    m_frameHeight = layout::comboFrameHeight(design.bounds.height, fontCellHeight());
    fontHeightChanged();
    setBounds(design.bounds);
}

std::string ComboBox::text() const
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd())) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size()))));
    return platform::fromWide(text);
}

int ComboBox::boxHeight() const
{
    if (m_fitPending)
        return boxHeightForFont();
    RECT rect{};
    GetWindowRect(hwnd(), &rect);
    return rect.bottom - rect.top;
}

int ComboBox::boxHeightForFont() const
{
    return layout::comboHeightForFont(fontHeight(), [this] { return fontCellHeight(); }, m_frameHeight, m_fieldBorder);
}

layout::Bounds ComboBox::bounds() const
{
    layout::Bounds bounds = Control::bounds();
    bounds.height = boxHeight();
    return bounds;
}

layout::Size ComboBox::clientSize() const
{
    // The frame is drawn inside the box: the client area is all of it.
    layout::Size size = Control::clientSize();
    size.height += boxHeight() - Control::bounds().height;
    return size;
}

void ComboBox::setBounds(const layout::Bounds& bounds)
{
    // The height given to a drop-down combo box is the box and its open list together.
    const int height = boxHeight() + kDropDownRows * itemHeight() + 2;
    SetWindowPos(hwnd(), nullptr, bounds.left, bounds.top, bounds.width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int ComboBox::itemHeight() const
{
    return static_cast<int>(SendMessageW(hwnd(), CB_GETITEMHEIGHT, 0, 0));
}

void ComboBox::fontHeightChanged()
{
    if (hwnd() == nullptr)
        return;
    if (isChanging()) {
        m_fitPending = true;
        return;
    }
    fitBoxToFont();
}

void ComboBox::changeEnded()
{
    if (!m_fitPending)
        return;
    m_fitPending = false;
    fitBoxToFont();
}

void ComboBox::fitBoxToFont()
{
    // The system sizes the box's field by the font; bring the whole box to the line
    // height plus the designed frame.
    const int field = static_cast<int>(SendMessageW(hwnd(), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    m_fieldBorder = boxHeight() - field;
    SendMessageW(hwnd(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), boxHeightForFont() - m_fieldBorder);
}

} // namespace quintavo::win32
