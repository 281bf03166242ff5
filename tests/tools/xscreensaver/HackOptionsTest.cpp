// The entry program's command line as the daemon and its settings tool write it.
#include "HackOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds argv as a real command line would, with a program name first and each string lent out as
// a mutable char*; `args` is taken by value so the caller's vector stays untouched. daemonWindow
// is passed on as the daemon's window text, which error messages name as XSCREENSAVER_WINDOW.
std::optional<HackOptions> Parse(std::vector<std::string> args, const char* daemonWindow = nullptr,
                                 std::string* error = nullptr) {
    args.insert(args.begin(), "varno");
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    // Callers that don't check the message still give the parser somewhere to write one.
    std::string ignored;
    return ParseHackOptions(static_cast<int>(argv.size()), argv.data(), daemonWindow,
                            error ? error : &ignored);
}

// Accepts nonzero ids that fit in 32 bits, in decimal or in hex with either case of 0x, with
// surrounding whitespace allowed; zero, signs, trailing junk and a bare 0x are refused.
TEST(WindowIdTest, HexAndDecimalIdsAreRead) {
    struct Case {
        const char* text;
        std::optional<uint64_t> id;
    } cases[] = {
        {"0x2a00007", 0x2a00007},    {"0X1F", 0x1f},
        {"44040199", 44040199},      {" 12\n", 12},
        {"0xFFFFFFFF", 0xFFFFFFFFu}, {"0", std::nullopt},
        {"0x0", std::nullopt},       {"0x100000000", std::nullopt},
        {"-5", std::nullopt},        {"+5", std::nullopt},
        {"12abc", std::nullopt},     {"", std::nullopt},
        {"0x", std::nullopt},        {"junk", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseWindowId(c.text), c.id) << '"' << c.text << '"';
    // A null text gives no id.
    EXPECT_EQ(ParseWindowId(nullptr), std::nullopt);
}

TEST(HackOptionsTest, NoOptionMeansAWindowOfItsOwnWithSound) {
    auto options = Parse({});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->target, HackTarget::OwnWindow);
    EXPECT_TRUE(options->sound);
    EXPECT_FALSE(options->help);
}

// Only the last target option counts: -root takes the daemon's window id, or 0 when there is none,
// while -window-id takes the id after it and ignores the daemon's.
TEST(HackOptionsTest, TargetsWithOneOrTwoDashes) {
    struct Case {
        std::vector<std::string> args;
        const char* daemonWindow;
        HackTarget target;
        uint64_t windowId;
    } cases[] = {
        {{"-root"}, "0x400001", HackTarget::DaemonWindow, 0x400001},
        {{"--root"}, "4194305", HackTarget::DaemonWindow, 4194305},
        {{"-root"}, nullptr, HackTarget::DaemonWindow, 0},  // the screen's root window
        {{"-window-id", "0x1234"}, nullptr, HackTarget::GivenWindow, 0x1234},
        {{"--window-id", "77"}, "0x400001", HackTarget::GivenWindow, 77},
        {{"-window"}, "0x400001", HackTarget::OwnWindow, 0},
        {{"--window"}, nullptr, HackTarget::OwnWindow, 0},
        {{"-window-id", "9", "-root"},
         "0x400001",
         HackTarget::DaemonWindow,
         0x400001},  // the last one counts
        {{"-root", "-window"}, "0x400001", HackTarget::OwnWindow, 0},
    };
    for (const Case& c : cases) {
        auto options = Parse(c.args, c.daemonWindow);
        ASSERT_TRUE(options) << c.args[0];
        EXPECT_EQ(options->target, c.target) << c.args[0];
        EXPECT_EQ(options->windowId, c.windowId) << c.args[0];
    }
}

// Target options in between leave sound alone; only the order of -sound and -no-sound decides it.
TEST(HackOptionsTest, SoundFollowsTheLastSoundOption) {
    EXPECT_FALSE(Parse({"-root", "-no-sound"}, "5")->sound);
    EXPECT_FALSE(Parse({"--no-sound", "--root"}, "5")->sound);
    EXPECT_TRUE(Parse({"-no-sound", "-sound"})->sound);
    EXPECT_TRUE(Parse({"--sound"})->sound);
}

TEST(HackOptionsTest, HelpIsAskedFor) {
    EXPECT_TRUE(Parse({"--help"})->help);
    EXPECT_TRUE(Parse({"-h"})->help);
}

// Each bad command line fails with a message naming the fault: the unknown option, a quoted stray
// word, a missing or zero id, or the daemon variable when its text gives no id. -window-id takes
// the next word as its id even when that word looks like an option.
TEST(HackOptionsTest, BadOptionsSayWhat) {
    struct Case {
        std::vector<std::string> args;
        const char* daemonWindow;
        const char* named;  // what the message must mention
    } cases[] = {
        {{"-fps"}, nullptr, "-fps"},
        {{"s"}, nullptr, "\"s\""},
        {{"-"}, nullptr, "\"-\""},
        {{"---root"}, nullptr, "---root"},
        {{"-ROOT"}, nullptr, "-ROOT"},
        {{"-window-id"}, nullptr, "needs an id"},
        {{"-window-id", "0"}, nullptr, "\"0\""},
        {{"-window-id", "-root"}, nullptr, "\"-root\""},
        {{"-root"}, "nonsense", "XSCREENSAVER_WINDOW"},
        {{"-root"}, "", "XSCREENSAVER_WINDOW"},
        {{"-root", "extra"}, "5", "\"extra\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, c.daemonWindow, &error)) << c.args[0];
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

}  // namespace
