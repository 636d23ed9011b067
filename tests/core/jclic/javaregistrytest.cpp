// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/jclic/javaregistry.h"

#include <gtest/gtest.h>

#include <string>

using namespace quintavo::jclic;

namespace {

// Worked out by hand from java.util.prefs.WindowsPreferences (toWindowsName,
// toWindowsValueString): "A"-"Z" -> "/A"-"/Z", "/" -> "\", "\" -> "//", and in data each
// UTF-16 unit outside 0x20-0x7E -> "/u" and four lower-case hex digits.
struct ValueCase {
    std::u16string java;
    std::string registry;
};

const ValueCase kValueCases[] = {
    {u"es", "es"},
    {u"JClic", "/J/Clic"},
    {u"C:\\Users\\Ana María\\JClic", "/C:///Users///Ana /Mar/u00eda///J/Clic"},
    {u"/home/ana/JClic", "\\home\\ana\\/J/Clic"},
    {u"\\\\server\\alumnos\\Ñandú", "////server//alumnos///u00d1and/u00fa"},
    {u"tab\there", "tab/u0009here"},
    {u"~del\x7f", "~del/u007f"},
    {u"\u20ac \U0001F600", "/u20ac /ud83d/ude00"},
    {u"", ""},
};

TEST(JavaRegistryTest, ValuesTakeJavasCode)
{
    for (const ValueCase& c : kValueCases) {
        EXPECT_EQ(registryValue(c.java), c.registry) << c.registry;
        EXPECT_EQ(javaValue(c.registry), c.java) << c.registry;
    }
}

TEST(JavaRegistryTest, NamesTakeJavasCode)
{
    EXPECT_EQ(registryName(u"JClic"), "/J/Clic");
    EXPECT_EQ(registryName(u"language"), "language");
    EXPECT_EQ(registryName(u"edu"), "edu");
    EXPECT_EQ(registryName(u"a/B\\c"), "a\\/B//c");
    // Java writes such a name in its base 64 code, which the launcher never writes.
    EXPECT_EQ(registryName(u"año"), std::nullopt);
    EXPECT_EQ(javaName("/J/Clic"), u"JClic");
    EXPECT_EQ(javaName("language"), u"language");
    EXPECT_EQ(javaName("a\\/B//c"), u"a/B\\c");
    EXPECT_EQ(javaName("/!/b/v/e"), std::nullopt);
}

TEST(JavaRegistryTest, DataReadAsJavaReadsIt)
{
    // A lone "/" before a small letter stays; "/u" cut short ends the value.
    EXPECT_EQ(javaValue("a/bc"), u"a/bc");
    EXPECT_EQ(javaValue("abc/u00"), u"abc");
    EXPECT_EQ(javaValue("/"), u"/");
}

} // namespace
