// The saver's switches: one optional '-' or '/', then exactly the letter in either case;
// and the settings page's "/c:NNNN" form.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

struct SwitchCase {
    const char* arg;
    const char* letter;
    int expected;
};

TEST(CommandLineTest, MatchSwitch) {
    const SwitchCase cases[] = {
        {"c", "c", 1},   {"C", "c", 1},  {"-c", "c", 1},     {"/C", "c", 1},      {"s", "s", 1},
        {"/S", "s", 1},  {"-p", "p", 1}, {"P", "p", 1},      {"--c", "c", 0},     {"//s", "s", 0},
        {"-/s", "s", 0}, {"cc", "c", 0}, {"c:1234", "c", 0}, {"/c:1234", "c", 0}, {"", "c", 0},
        {"-", "c", 0},   {"/", "s", 0},  {"s ", "s", 0},     {"x", "c", 0},       {"save", "s", 0},
        {"/p", "s", 0},
    };
    for (const SwitchCase& c : cases) {
        EXPECT_EQ(MatchSwitch(c.arg, c.letter), c.expected) << '"' << c.arg << "\" against " << c.letter;
    }
}

TEST(CommandLineTest, ConfigureWithHandle) {
    const std::pair<const char*, int> cases[] = {
        {"/c:1234", 1}, {"-c:7", 1},   {"c:0", 1},    {"/C:65538", 1}, {"/c:", 0},    {"/c", 0},
        {"c", 0},       {"/c:12a", 0}, {"/c:-3", 0},  {"/c: 12", 0},   {"/c:12 ", 0}, {"//c:12", 0},
        {"/s:12", 0},   {"/c=12", 0},  {"/cc:12", 0}, {"", 0},
    };
    for (const auto& [arg, expected] : cases) {
        EXPECT_EQ(MatchConfigureWithHandle(arg), expected) << '"' << arg << '"';
    }
}

}  // namespace

// Arguments quoted in messages: text as it is, anything a terminal would obey escaped, and
// no more than the first 64 bytes, cut between characters.
TEST(CommandLineTest, QuotedArgument) {
    const std::string sixtyFour(64, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"s", "\"s\""},
        {"", "\"\""},
        {"two words", "\"two words\""},
        {"line\nbreak\ttab\rreturn", "\"line\\nbreak\\ttab\\rreturn\""},
        {"\x1b[2J\x07\x7f", "\"\\x1b[2J\\x07\\x7f\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"caf\xc3\xa9 \xe2\x82\xac", "\"caf\xc3\xa9 \xe2\x82\xac\""},  // UTF-8 text stays text
        {"\xc2\x9b"
         "31m",
         "\"\\xc2\\x9b31m\""},             // a control character above 0x7f
        {"\xff\xc3(", "\"\\xff\\xc3(\""},  // bytes that are no UTF-8
        {sixtyFour, "\"" + sixtyFour + "\""},
        {sixtyFour + "b", "\"" + sixtyFour + "\"..."},
        {std::string(63, 'a') + "\xc3\xa9z", "\"" + std::string(63, 'a') + "\xc3\xa9\"..."},
    };
    for (const auto& [arg, expected] : cases) {
        EXPECT_EQ(QuotedArgument(arg.c_str()), expected) << arg;
    }
}
