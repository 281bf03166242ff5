// The saver's switches: one optional '-' or '/', then exactly the letter in either case;
// and the settings page's "/c:NNNN" form.
#include "CommandLine.h"

#include <gtest/gtest.h>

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
