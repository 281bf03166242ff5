#include "backends/wayland/OutputLayout.h"

#include <gtest/gtest.h>

namespace port::wayland {
namespace {

OutputState Output(uint32_t id, const char* name, int x, int y, int width, int height, int scale = 1) {
    OutputState state;
    state.id = id;
    state.name = name;
    state.x = x;
    state.y = y;
    state.physicalWidth = width;
    state.physicalHeight = height;
    state.scale = scale;
    state.ready = true;
    return state;
}

TEST(OutputLayoutTest, TheShowGoesOnTheNamedOutputElseTheFirstAnnounced) {
    const std::vector<OutputState> outputs = {Output(7, "HEADLESS-1", 0, 0, 1280, 720),
                                              Output(9, "HEADLESS-2", 1280, 0, 1920, 1080)};
    struct Case {
        const char* wanted;
        int primary;
    } cases[] = {{"", 0}, {"HEADLESS-2", 1}, {"HEADLESS-1", 0}, {"DP-3", 0}, {"headless-2", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PrimaryOutput(outputs, c.wanted), c.primary) << '"' << c.wanted << '"';
    EXPECT_TRUE(HasOutputNamed(outputs, "HEADLESS-2"));
    EXPECT_FALSE(HasOutputNamed(outputs, "DP-3"));
}

// An output the compositor has not finished describing is not a monitor yet.
TEST(OutputLayoutTest, OutputsNotYetDescribedAreLeftOut) {
    std::vector<OutputState> outputs = {Output(1, "A", 0, 0, 800, 600), Output(2, "B", 800, 0, 800, 600)};
    outputs[0].ready = false;
    EXPECT_EQ(PrimaryOutput(outputs, "A"), 1);
    const std::vector<PlacedOutput> placed = PlaceOutputs(outputs, "");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].id, 2u);
    outputs[1].ready = false;
    EXPECT_EQ(PrimaryOutput(outputs, ""), -1);
    EXPECT_TRUE(PlaceOutputs(outputs, "").empty());
}

// The primary monitor comes first at the origin; the others keep their places around it,
// each in its own logical pixels.
TEST(OutputLayoutTest, MonitorsAreLogicalWithThePrimaryAtTheOrigin) {
    const std::vector<OutputState> outputs = {Output(1, "LEFT", 0, 0, 2560, 1440, 2),
                                              Output(2, "RIGHT", 1280, 100, 1920, 1080)};
    const std::vector<PlacedOutput> placed = PlaceOutputs(outputs, "RIGHT");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].id, 2u);
    EXPECT_TRUE(placed[0].monitor.primary);
    EXPECT_EQ(placed[0].monitor.x, 0);
    EXPECT_EQ(placed[0].monitor.y, 0);
    EXPECT_EQ(placed[0].monitor.width, 1920);
    EXPECT_EQ(placed[0].scale, 1);
    EXPECT_EQ(placed[1].id, 1u);
    EXPECT_FALSE(placed[1].monitor.primary);
    EXPECT_EQ(placed[1].monitor.x, -1280);
    EXPECT_EQ(placed[1].monitor.y, -100);
    EXPECT_EQ(placed[1].monitor.width, 1280);
    EXPECT_EQ(placed[1].monitor.height, 720);
    EXPECT_EQ(placed[1].scale, 2);
}

// The compositor's logical size (xdg-output) tells a fractional scale that wl_output
// rounds up; the program's own scale is the whole-number one of the shared rule.
TEST(OutputLayoutTest, FractionalScalesDrawAtTheWholeNumberBelow) {
    struct Case {
        int physicalWidth, logicalWidth, outputScale;
        double factor;
        int whole;
        int monitorWidth;
    } cases[] = {
        {1920, 1280, 2, 1.5, 1, 1920},
        {2560, 1280, 2, 2.0, 2, 1280},
        {1280, 853, 2, 1280.0 / 853, 1, 1280},  // a logical size rounded to whole pixels
        {3840, 1536, 3, 2.5, 2, 1920},
        {1920, 0, 1, 1.0, 1, 1920},  // no xdg-output: wl_output's scale
        {2560, 0, 2, 2.0, 2, 1280},
    };
    for (const Case& c : cases) {
        OutputState output = Output(1, "A", 0, 0, c.physicalWidth, 1080, c.outputScale);
        output.logicalWidth = c.logicalWidth;
        const std::vector<PlacedOutput> placed = PlaceOutputs({output}, "");
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_DOUBLE_EQ(placed[0].factor, c.factor) << c.physicalWidth << "/" << c.logicalWidth;
        EXPECT_EQ(placed[0].scale, c.whole) << c.physicalWidth << "/" << c.logicalWidth;
        EXPECT_EQ(placed[0].monitor.width, c.monitorWidth) << c.physicalWidth << "/" << c.logicalWidth;
    }
}

// Beside a primary output drawn at 1.5, the compositor's layout is stretched to the
// program's pixels, so that neighbours stay neighbours.
TEST(OutputLayoutTest, NeighboursOfAFractionalPrimaryStayAdjacent) {
    OutputState primary = Output(1, "A", 0, 0, 1920, 1080, 2);
    primary.logicalWidth = 1280;
    const std::vector<PlacedOutput> placed = PlaceOutputs({primary, Output(2, "B", 1280, 0, 1024, 768)}, "");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].monitor.width, 1920);
    EXPECT_EQ(placed[1].monitor.x, 1920);
}

TEST(OutputLayoutTest, AQuarterTurnSwapsTheSides) {
    OutputState turned = Output(1, "A", 0, 0, 1920, 1080);
    turned.transform = 1;  // 90 degrees
    const std::vector<PlacedOutput> placed = PlaceOutputs({turned}, "");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].monitor.width, 1080);
    EXPECT_EQ(placed[0].monitor.height, 1920);
}

// A full-screen window goes on the output it covers most.
TEST(OutputLayoutTest, WindowsGoOnTheOutputTheyCoverMost) {
    const std::vector<PlacedOutput> placed =
        PlaceOutputs({Output(1, "A", 0, 0, 1280, 720), Output(2, "B", 1280, 0, 1920, 1080)}, "");
    struct Case {
        int x, y, width, height;
        int output;
    } cases[] = {
        {0, 0, 1280, 720, 0},   {1280, 0, 1920, 1080, 1},   {1000, 0, 400, 300, 0},  // more on A than on B
        {1200, 0, 400, 300, 1}, {-500, -500, 100, 100, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutputUnder(placed, c.x, c.y, c.width, c.height), c.output) << c.x << "," << c.y;
}

}  // namespace
}  // namespace port::wayland
