/*
 * Checks Escaped and WholeCharacters on short byte strings with expected results written out by
 * hand. Escaped is driven by a table whose rows each become a test of their own, while
 * WholeCharacters is checked in one plain test. The tests share no state, so they can run in any
 * order.
 */
#include "text/Quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    // A std::string rather than a char pointer, so that a case can hold a NUL byte.
    std::string text;
    std::string shown;
};

class EscapedTest : public ::testing::TestWithParam<EscapeCase> {};

// What reaches the terminal: printable UTF-8 as it is; controls, invisible characters and
// bytes that are not UTF-8 escaped, so that nothing moves, hides or cuts the message.
TEST_P(EscapedTest, ShowsEveryByteVisibly) {
    EXPECT_EQ(Escaped(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EscapedTest,
    ::testing::Values(EscapeCase{"Plain", "abc 12", "abc 12"},
                      EscapeCase{"Russian", "ключ", "ключ"},
                      EscapeCase{"Emoji", "\xF0\x9F\x8C\xB3", "\xF0\x9F\x8C\xB3"},
                      EscapeCase{"Nul", std::string("a\0b", 3), "a\\0b"},
                      EscapeCase{"Escape", "\x1b[31m", "\\x1b[31m"},
                      EscapeCase{"Delete", "\x7f", "\\x7f"},
                      EscapeCase{"Backslash", "a\\b", "a\\\\b"},
                      EscapeCase{"ByteOrderMark",
                                 "\xEF\xBB\xBF"
                                 "12",
                                 "\\ufeff12"},
                      EscapeCase{"C1Control",
                                 "\xC2\x9B"
                                 "2J",
                                 "\\u009b2J"},
                      EscapeCase{"ZeroWidth",
                                 "1\xE2\x80\x8B"
                                 "2",
                                 "1\\u200b2"},
                      EscapeCase{"RightToLeft",
                                 "\xE2\x80\xAE"
                                 "21",
                                 "\\u202e21"},
                      EscapeCase{"StrayContinuation",
                                 "\x80"
                                 "1",
                                 "\\x801"},
                      EscapeCase{"CutSequence", "\xD0", "\\xd0"},
                      EscapeCase{"CutBeforeAscii",
                                 "\xE2\x80"
                                 "1",
                                 "\\xe2\\x801"},
                      EscapeCase{"Overlong", "\xC0\xAF", "\\xc0\\xaf"},
                      EscapeCase{"Surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
                      EscapeCase{"Latin1", "caf\xE9", "caf\\xe9"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text cut at a byte count loses the sequence the cut left unfinished, and nothing else.
TEST(WholeCharacters, DropsOnlyACutSequenceAtTheEnd) {
    EXPECT_EQ(WholeCharacters("abc"), "abc");
    EXPECT_EQ(WholeCharacters("ab\xD0"), "ab");
    EXPECT_EQ(WholeCharacters("ab\xD0\xBA"), "ab\xD0\xBA");
    // F0 announces four bytes and only three are there, so all three go.
    EXPECT_EQ(WholeCharacters("a\xF0\x9F\x8C"), "a");
    EXPECT_EQ(WholeCharacters("a\xF0\x9F\x8C\xB3"), "a\xF0\x9F\x8C\xB3");
    EXPECT_EQ(WholeCharacters("a\x80"), "a\x80") << "a stray byte stays, to be escaped";
    EXPECT_EQ(WholeCharacters(""), "");
}

} // namespace
