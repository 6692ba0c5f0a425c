/*
 * Checks how typed text is read as an unsigned 32-bit key, and how Cyrillic text and the caption
 * behave in one-byte Windows-1251. A table of cases drives the key test; the two Format tests
 * stand alone.
 */
#include "platform/qt/QtConvert.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeyCase {
    std::string text;
    UINT key;
    BOOL translated;
    friend void PrintTo(const KeyCase& c, std::ostream* os) {
        *os << '"' << c.text.substr(0, 20) << '"';
    }
};

class KeyTextTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTextTest, ReadsAsUnsignedKey) {
    // Neither TRUE nor FALSE, so a parse that leaves the flag unwritten fails.
    BOOL bTrans = -1;
    EXPECT_EQ(ParseUnsigned(GetParam().text.c_str(), &bTrans), GetParam().key);
    EXPECT_EQ(bTrans, GetParam().translated);
}

// Digits end at the first other character, so "17a" gives 17; 4294967296, one past the largest
// key, gives 0 and FALSE instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeyTextTest,
    ::testing::Values(KeyCase{"", 0, FALSE}, KeyCase{"  17", 17, TRUE}, KeyCase{"17a", 17, TRUE},
                      KeyCase{"a17", 0, FALSE}, KeyCase{"-5", 0, FALSE},
                      KeyCase{"4294967295", 4294967295u, TRUE}, KeyCase{"4294967296", 0, FALSE},
                      KeyCase{std::string(300, '9'), 0, FALSE},
                      KeyCase{"00000000000000000042", 42, TRUE}, KeyCase{"17 5", 17, TRUE},
                      // Left to us: a tab or a plus sign is not skipped, so no digits follow.
                      KeyCase{"\t17", 0, FALSE}, KeyCase{"+17", 0, FALSE},
                      KeyCase{"   ", 0, FALSE}));

TEST(Format, WsprintfFormatsTheCaption) {
    char sz[80];
    const int n = wsprintfA(sz, CP1251("Просмотр дерева ( элементов: %u, глубина %u)"), 4294967295u,
                            4294967295u);
    // 40 fixed characters of one byte each, plus two ten-digit numbers.
    EXPECT_EQ(n, 60) << "the longest caption";
    EXPECT_EQ(std::string(sz).substr(n - 11), "4294967295)");
}

TEST(Format, Cp1251RoundTrips) {
    const char* psz = CP1251("Пример визуализации дерева ёЁ№");
    // Without the cast, a signed char would compare as negative.
    EXPECT_EQ(static_cast<unsigned char>(psz[0]), 0xCF);
    const QString text = FromAnsi(psz);
    EXPECT_EQ(text, QString::fromUtf8("Пример визуализации дерева ёЁ№"));
    EXPECT_EQ(ToAnsi(text), psz);
    // This character has no Windows-1251 code.
    EXPECT_EQ(ToAnsi(QString::fromUtf8("日")), "?");
}

} // namespace
