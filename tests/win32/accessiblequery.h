// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleacc.h>

#include <optional>
#include <string>

namespace quintavo::test {

// How a screen reader names a part of an object: CHILDID_SELF for the object itself, a
// simple element by its number from 1.
inline VARIANT childNumber(long number)
{
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_I4;
    variant.lVal = number;
    return variant;
}

using TextProperty = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

// A text property of `which`, as given; none when the object gives none.
inline std::optional<std::wstring> textOf(TextProperty property, IAccessible& object, const VARIANT& which)
{
    BSTR given = nullptr;
    const HRESULT result = (object.*property)(which, &given);
    std::optional<std::wstring> answer;
    if (result == S_OK && given != nullptr)
        answer.emplace(given, SysStringLen(given));
    SysFreeString(given);
    return answer;
}

inline std::optional<std::wstring> nameOf(IAccessible& object, const VARIANT& which = childNumber(CHILDID_SELF))
{
    return textOf(&IAccessible::get_accName, object, which);
}

} // namespace quintavo::test
