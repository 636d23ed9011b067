// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblecontrol.h"

#include "core/texts/usertexts.h"
#include "platform/widetext.h"

#include <new>
#include <utility>

namespace quintavo::win32 {

namespace {

// Answers accessibility clients for one window, putting its own role, name and list rows over the
// system's standard object, which gets the questions not answered here. List rows are simple
// elements, not objects: child id 0 is the control itself and ids from 1 are rows, one more than
// the list box's own index. Row answers are read from the window by messages at each call, so none
// are stored. After disconnect() the object may live on in a client's hands, and the calls that
// need the window or the standard object then return RPC_E_DISCONNECTED.
bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// VariantInit does not free what the variant held, so this is for output variants that hold
// nothing yet.
void setNumber(VARIANT* variant, long number)
{
    VariantInit(variant);
    variant->vt = VT_I4;
    variant->lVal = number;
}

// An empty text is no text: S_FALSE, as the system's own objects answer.
HRESULT giveText(const std::wstring& text, BSTR* result)
{
    *result = nullptr;
    if (text.empty())
        return S_FALSE;
    *result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

std::wstring windowText(HWND window)
{
    // The extra character is room for the terminator. The second resize cuts the text to what was
    // really copied, since the reported length may be larger; a failed read gives an empty text.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

// Registering the same string gives the same number throughout the session, so the window can
// recognise the message by calling this too.
UINT AccessibleControl::pressMessage()
{
    static const UINT message = RegisterWindowMessageW(L"Quintavo.AccessiblePress");
    return message;
}

// Takes over the caller's reference to `standard`: there is no AddRef here, yet the destructor or
// disconnect() releases it.
AccessibleControl::AccessibleControl(HWND window, LONG role, std::wstring name, RowName rowName,
                                     IAccessible* standard)
    : m_window(window)
    , m_role(role)
    , m_name(std::move(name))
    , m_rowName(std::move(rowName))
    , m_standard(standard)
{
}

AccessibleControl::~AccessibleControl()
{
    if (m_standard != nullptr)
        m_standard->Release();
}

// Clients may hold references after the window has gone, so this cuts the ties without deleting
// the object. A null m_standard is the mark the other methods test before they touch the window.
void AccessibleControl::disconnect()
{
    m_window = nullptr;
    // The names may come from what owned the window, which may go before this object.
    m_rowName = nullptr;
    // The member is cleared before Release runs, so neither a nested call nor the destructor can
    // release it twice.
    if (m_standard != nullptr)
        std::exchange(m_standard, nullptr)->Release();
}

HRESULT AccessibleControl::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    // IUnknown is reached through IAccessible every time: both bases contain one, and COM identity
    // needs the same pointer for each such query.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
        *object = static_cast<IAccessible*>(this);
    else if (iid == __uuidof(IOleWindow))
        *object = static_cast<IOleWindow*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The caller owns the reference it is handed.
    AddRef();
    return S_OK;
}

ULONG AccessibleControl::AddRef()
{
    return ++m_references;
}

ULONG AccessibleControl::Release()
{
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    // The count was copied to a local because the members are gone after the delete.
    return left;
}

HRESULT AccessibleControl::GetTypeInfoCount(UINT* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    // Zero type infos goes with the E_NOTIMPL of the other IDispatch methods: clients must call
    // IAccessible directly, not by name through Invoke.
    return S_OK;
}

HRESULT AccessibleControl::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT AccessibleControl::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT AccessibleControl::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

long AccessibleControl::rowCount() const
{
    const LRESULT count = SendMessageW(m_window, LB_GETCOUNT, 0, 0);
    return count == LB_ERR ? 0 : static_cast<long>(count);
}

// Turns a child id into a list index, or nothing when the id is no row. With 3 rows, id 3 gives
// index 2, while 0 (the control itself) and 4 give nothing. The count is read afresh, so an id
// whose row has since been removed stops being a row.
std::optional<long> AccessibleControl::rowOf(const VARIANT& child) const
{
    if (!isList() || child.vt != VT_I4 || child.lVal < 1 || child.lVal > rowCount())
        return std::nullopt;
    return child.lVal - 1;
}

long AccessibleControl::rowState(long row) const
{
    long state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    // No selection is LB_ERR, -1, which matches no row.
    if (SendMessageW(m_window, LB_GETCURSEL, 0, 0) == row)
        state |= STATE_SYSTEM_SELECTED;
    // GetFocus sees only the calling thread's input queue, so the focus is found only on the
    // window's own thread.
    if (GetFocus() == m_window && SendMessageW(m_window, LB_GETCARETINDEX, 0, 0) == row)
        state |= STATE_SYSTEM_FOCUSED;
    RECT client{};
    RECT item{};
    RECT shown{};
    GetClientRect(m_window, &client);
    // A row scrolled out of view has a rectangle outside the client area, so the intersection is
    // empty. A partly visible row still counts as visible.
    if (SendMessageW(m_window, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) == LB_ERR
        || !IntersectRect(&shown, &client, &item))
        state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
    return state;
}

// For properties that rows do not have: a row gets DISP_E_MEMBERNOTFOUND, and any other child id
// goes to the standard object, which does not get to answer for rows itself.
template <typename Call>
HRESULT AccessibleControl::standardUnlessRow(const VARIANT& child, Call call)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    if (rowOf(child))
        return DISP_E_MEMBERNOTFOUND;
    return call(*m_standard);
}

HRESULT AccessibleControl::get_accParent(IDispatch** parent)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    return m_standard->get_accParent(parent);
}

HRESULT AccessibleControl::get_accChildCount(long* count)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    // Rows are counted here so that the count agrees with the ids rowOf() accepts.
    if (!isList())
        return m_standard->get_accChildCount(count);
    *count = rowCount();
    return S_OK;
}

HRESULT AccessibleControl::get_accChild(VARIANT child, IDispatch** object)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    if (!rowOf(child))
        return m_standard->get_accChild(child, object);
    // A row is a simple element, answered for by the list.
    *object = nullptr;
    return S_FALSE;
}

HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    // Building the strings or calling m_rowName may throw, and no exception may cross a COM call,
    // so each becomes an HRESULT.
    try {
        // Without a fixed name the window's current text is used, so a changed caption is picked
        // up at the next call.
        if (isSelf(child))
            return giveText(m_name.empty() ? windowText(m_window) : m_name, name);
        if (const std::optional<long> row = rowOf(child))
            return giveText(m_rowName ? m_rowName(static_cast<std::size_t>(*row)) : std::wstring(), name);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
    return m_standard->get_accName(child, name);
}

HRESULT AccessibleControl::get_accValue(VARIANT child, BSTR* value)
{
    return standardUnlessRow(child, [&](IAccessible& standard) { return standard.get_accValue(child, value); });
}

HRESULT AccessibleControl::get_accDescription(VARIANT child, BSTR* description)
{
    return standardUnlessRow(child, [&](IAccessible& standard) {
        return standard.get_accDescription(child, description);
    });
}

HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    if (isSelf(child)) {
        setNumber(role, m_role);
        return S_OK;
    }
    if (rowOf(child)) {
        setNumber(role, ROLE_SYSTEM_LISTITEM);
        return S_OK;
    }
    return m_standard->get_accRole(child, role);
}

HRESULT AccessibleControl::get_accState(VARIANT child, VARIANT* state)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    // Only rows are worked out here; the control's own state comes from the standard object.
    if (const std::optional<long> row = rowOf(child)) {
        setNumber(state, rowState(*row));
        return S_OK;
    }
    return m_standard->get_accState(child, state);
}

HRESULT AccessibleControl::get_accHelp(VARIANT child, BSTR* help)
{
    return standardUnlessRow(child, [&](IAccessible& standard) { return standard.get_accHelp(child, help); });
}

HRESULT AccessibleControl::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    return standardUnlessRow(child, [&](IAccessible& standard) {
        return standard.get_accHelpTopic(file, child, topic);
    });
}

HRESULT AccessibleControl::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return standardUnlessRow(child, [&](IAccessible& standard) {
        return standard.get_accKeyboardShortcut(child, shortcut);
    });
}

HRESULT AccessibleControl::get_accFocus(VARIANT* focus)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    if (!isList())
        return m_standard->get_accFocus(focus);
    // Set to VT_EMPTY first, so that the S_FALSE answer leaves a valid variant meaning no focus.
    VariantInit(focus);
    if (GetFocus() != m_window)
        return S_FALSE;
    // The row with the caret has the focus; an empty list has it itself.
    const LRESULT caret = SendMessageW(m_window, LB_GETCARETINDEX, 0, 0);
    // Caret index 0 is child 1.
    setNumber(focus, rowCount() > 0 && caret != LB_ERR ? static_cast<long>(caret) + 1 : CHILDID_SELF);
    return S_OK;
}

HRESULT AccessibleControl::get_accSelection(VARIANT* selection)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    if (!isList())
        return m_standard->get_accSelection(selection);
    VariantInit(selection);
    const LRESULT selected = SendMessageW(m_window, LB_GETCURSEL, 0, 0);
    // Nothing selected: the variant stays empty.
    if (selected == LB_ERR)
        return S_FALSE;
    setNumber(selection, static_cast<long>(selected) + 1);
    return S_OK;
}

HRESULT AccessibleControl::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    // The action's name is given under the same test that accDoDefaultAction() uses to perform it.
    if (isSelf(child) && isPushButton())
        return giveText(platform::toWide(texts::kPressAction), action);
    if (rowOf(child))
        return DISP_E_MEMBERNOTFOUND;
    return m_standard->get_accDefaultAction(child, action);
}

HRESULT AccessibleControl::accSelect(long flags, VARIANT child)
{
    return standardUnlessRow(child, [&](IAccessible& standard) { return standard.accSelect(flags, child); });
}

HRESULT AccessibleControl::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    const std::optional<long> row = rowOf(child);
    if (!row)
        return m_standard->accLocation(left, top, width, height, child);
    RECT item{};
    if (SendMessageW(m_window, LB_GETITEMRECT, static_cast<WPARAM>(*row), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
        return E_FAIL;
    // The rectangle is in client coordinates and clients expect screen ones; it is mapped as two
    // points, its corners.
    MapWindowPoints(m_window, HWND_DESKTOP, reinterpret_cast<POINT*>(&item), 2);
    *left = item.left;
    *top = item.top;
    *width = item.right - item.left;
    *height = item.bottom - item.top;
    return S_OK;
}

// Moves between rows by child id and leaves other starting points to the standard object. Left and
// right from a row find nothing, as `target` stays 0.
HRESULT AccessibleControl::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    const long count = isList() ? rowCount() : 0;
    long target = 0;
    if (isList() && isSelf(start) && (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD))
        target = direction == NAVDIR_FIRSTCHILD ? 1 : count;
    else if (const std::optional<long> row = rowOf(start)) {
        // `*row` counts from 0 and `target` from 1. From child 2, index 1, next is 1 + 2 = 3 and
        // previous is 1.
        if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN)
            target = *row + 2;
        else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP)
            target = *row;
    } else
        return m_standard->accNavigate(direction, start, end);
    VariantInit(end);
    // Catches stepping off either end, and an empty list, where first child gives 1 and last child
    // 0, with a count of 0.
    if (target < 1 || target > count)
        return S_FALSE;
    setNumber(end, target);
    return S_OK;
}

HRESULT AccessibleControl::accHitTest(long x, long y, VARIANT* child)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    POINT point{x, y};
    RECT client{};
    GetClientRect(m_window, &client);
    ScreenToClient(m_window, &point);
    // Points outside the client area, such as on the border or scroll bar, are left to the
    // standard object.
    if (!isList() || !PtInRect(&client, point))
        return m_standard->accHitTest(x, y, child);
    const auto found = static_cast<DWORD>(SendMessageW(m_window, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    // The low word is an index and the high word is nonzero for a point outside. Comparing with
    // the count also keeps an empty list from reporting a row; the list itself is the answer then.
    const bool onRow = HIWORD(found) == 0 && static_cast<long>(LOWORD(found)) < rowCount();
    setNumber(child, onRow ? static_cast<long>(LOWORD(found)) + 1 : CHILDID_SELF);
    return S_OK;
}

HRESULT AccessibleControl::accDoDefaultAction(VARIANT child)
{
    if (m_standard == nullptr)
        return RPC_E_DISCONNECTED;
    if (isSelf(child) && isPushButton()) {
        // A posted message would reach a disabled window too, so the check has to be made here.
        if (!IsWindowEnabled(m_window))
            return E_FAIL;
        // Posted, not sent: the client's call returns at once, even if the press opens a dialog
        // that stays up. S_OK therefore means only that the press was requested.
        PostMessageW(m_window, pressMessage(), 0, 0);
        return S_OK;
    }
    if (rowOf(child))
        return DISP_E_MEMBERNOTFOUND;
    return m_standard->accDoDefaultAction(child);
}

HRESULT AccessibleControl::put_accName(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

HRESULT AccessibleControl::put_accValue(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

// Works without the standard object; after disconnect() it hands out null together with the error.
HRESULT AccessibleControl::GetWindow(HWND* window)
{
    if (window == nullptr)
        return E_POINTER;
    *window = m_window;
    return m_window != nullptr ? S_OK : RPC_E_DISCONNECTED;
}

HRESULT AccessibleControl::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

} // namespace quintavo::win32
