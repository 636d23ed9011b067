// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screenreader.h"

#include <oleacc.h>

#include <atomic>
#include <optional>
#include <string>

namespace quintavo::win32 {

// What a screen reader finds of one of our controls: the role and name it is given, a
// list's rows (simple elements numbered from 1) with their names, selection, focus and
// place, and a push button's default action. The rest comes from the system's standard
// object for the window. Once the window is gone, every call fails as disconnected.
class AccessibleControl final : public IAccessible, public IOleWindow {
public:
    // The message a push button's default action posts to its window, so the click runs
    // after the screen reader's call has returned.
    static UINT pressMessage();

    AccessibleControl(HWND window, LONG role, std::wstring name, RowName rowName, IAccessible* standard);
    AccessibleControl(const AccessibleControl&) = delete;
    AccessibleControl& operator=(const AccessibleControl&) = delete;

    void disconnect();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: no type information; clients call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;

private:
    ~AccessibleControl();

    bool isList() const { return m_role == ROLE_SYSTEM_LIST; }
    bool isPushButton() const { return m_role == ROLE_SYSTEM_PUSHBUTTON; }
    long rowCount() const;
    // The row a child number stands for, from 0; none for the control itself or when the
    // control has no such row.
    std::optional<long> rowOf(const VARIANT& child) const;
    long rowState(long row) const;
    // The standard object's answer for the control and for what is not a row; rows have
    // no such property.
    template <typename Call>
    HRESULT standardUnlessRow(const VARIANT& child, Call call);

    std::atomic<ULONG> m_references{1};
    HWND m_window;
    LONG m_role;
    std::wstring m_name;
    RowName m_rowName;
    IAccessible* m_standard;
};

} // namespace quintavo::win32
