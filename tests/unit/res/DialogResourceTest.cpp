// Dialog 102, the settings dialog, parsed from its template bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "ResourceBytes.h"

namespace {
// One control of the template, with fields filled in the order of the item header.
struct Item {
    uint32_t style;
    uint32_t extendedStyle;
    int x, y, cx, cy;
    int id;
    std::string className;  // upper case; the predefined classes' ordinals become their names
    std::string text;       // an ordinal (a picture's resource id) becomes "#<id>"
};

// `Template{}` value-initialises, so `pointSize` and `font` stay 0 and empty when `DS_SETFONT` is
// clear.
struct Template {
    uint32_t style;
    uint32_t extendedStyle;
    int x, y, cx, cy;
    std::string menu;
    std::string className;
    std::string caption;
    int pointSize;
    std::string font;
    std::vector<Item> items;
};

// Rounds up to a multiple of 4: 37 becomes 40, and 40 stays 40.
size_t AlignToDword(size_t offset) {
    return (offset + 3) & ~size_t{3};
}

// Each char is passed as `unsigned char`, because `toupper` on a negative char value is undefined.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A field that holds nothing (0), an ordinal (0xFFFF and a number) or a string.
std::string ReadField(const ResourceBytes& bytes, size_t& offset) {
    // Advances `offset` by 2 for an empty field and by 4 for an ordinal. The callers keep reading
    // from `offset` after `Utf16`, so the string case relies on `Utf16` stepping past the string.
    const uint16_t first = bytes.U16(offset);
    if (first == 0) {
        offset += 2;
        return "";
    }
    if (first == 0xFFFF) {
        const uint16_t ordinal = bytes.U16(offset + 2);
        offset += 4;
        switch (ordinal) {
            // Only these two class ordinals get names. Any other ordinal, such as a picture id of
            // 133, becomes "#133".
            case 0x80:
                return "BUTTON";
            case 0x82:
                return "STATIC";
            default:
                return "#" + std::to_string(ordinal);
        }
    }
    return bytes.Utf16(offset);
}

Item ReadItem(const ResourceBytes& bytes, size_t& offset) {
    // Each item header starts on a DWORD boundary, counted from the start of the template bytes.
    offset = AlignToDword(offset);
    Item item{};
    item.style = bytes.U32(offset);
    item.extendedStyle = bytes.U32(offset + 4);
    item.x = bytes.I16(offset + 8);
    item.y = bytes.I16(offset + 10);
    item.cx = bytes.I16(offset + 12);
    item.cy = bytes.I16(offset + 14);
    item.id = bytes.I16(offset + 16);
    // 18 bytes: two 32-bit style words and five 16-bit values.
    offset += 18;
    // Upper-casing lets a class given as a string compare equal to the name mapped from an
    // ordinal.
    item.className = Upper(ReadField(bytes, offset));
    item.text = ReadField(bytes, offset);
    // Skips the creation-data size word and that many bytes; a size of 0 moves 2 bytes.
    const uint16_t extra = bytes.U16(offset);
    offset += 2 + extra;
    return item;
}

Template ReadTemplate(const ResourceBytes& bytes) {
    Template dialog{};
    dialog.style = bytes.U32(0);
    dialog.extendedStyle = bytes.U32(4);
    // The item count drives the loop below. The fixed header ends at byte 18.
    const int count = bytes.U16(8);
    dialog.x = bytes.I16(10);
    dialog.y = bytes.I16(12);
    dialog.cx = bytes.I16(14);
    dialog.cy = bytes.I16(16);
    size_t offset = 18;
    dialog.menu = ReadField(bytes, offset);
    dialog.className = ReadField(bytes, offset);
    // The caption is read as a plain string, never as an ordinal field.
    dialog.caption = bytes.Utf16(offset);
    if ((dialog.style & DS_SETFONT) != 0) {
        dialog.pointSize = bytes.U16(offset);
        offset += 2;
        dialog.font = bytes.Utf16(offset);
    }
    // Items are kept in template order, which is the tab order the tests compare.
    for (int i = 0; i < count; ++i) {
        dialog.items.push_back(ReadItem(bytes, offset));
    }
    return dialog;
}

struct ExpectedItem {
    int id;
    const char* className;
    const char* text;  // null: the maker's own notice, checked separately
    int x, y, cx, cy;
    uint32_t typeBits;  // the low style bits that name the kind of button or static
    uint32_t flags;     // WS_ flags that must be set
};

// The low five style bits, where the button and static type values used in `kItems` live.
constexpr uint32_t kTypeMask = 0x1F;

// Rows are in template order, and -1 marks controls without their own id. Rows 5 and 6 have null
// text and are read by index in `NamesTheMakerAndTheYear`, so reordering must keep them there.
const ExpectedItem kItems[] = {
    {1008, "BUTTON", "Sound", 2, 62, 112, 13, BS_AUTOCHECKBOX, WS_TABSTOP},
    {IDOK, "BUTTON", "OK", 209, 8, 50, 14, BS_DEFPUSHBUTTON, WS_TABSTOP},
    {IDCANCEL, "BUTTON", "Cancel", 209, 25, 50, 14, BS_PUSHBUTTON, WS_TABSTOP},
    {-1, "STATIC", "#133", 2, 0, 79, 59, SS_BITMAP, 0},
    {-1, "STATIC", "Varno Screen Saver", 88, 8, 74, 10, SS_LEFT, WS_GROUP},
    {-1, "STATIC", nullptr, 88, 37, 112, 10, SS_LEFT, WS_GROUP},
    {-1, "STATIC", nullptr, 88, 25, 115, 10, SS_LEFT, WS_GROUP},
};

class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // `ASSERT` in `SetUp` ends the test before `ReadTemplate` can run on absent bytes.
        const ResourceBytes bytes = ResourceBytes::Load(RT_DIALOG, 102);
        ASSERT_TRUE(bytes.Found());
        dialog = ReadTemplate(bytes);
    }
    Template dialog;
};
}  // namespace

TEST_F(SettingsDialog, IsAModalFrameInMsSansSerif) {
    EXPECT_EQ(dialog.style, static_cast<uint32_t>(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE |
                                                  WS_CAPTION | WS_SYSMENU));
    EXPECT_EQ(dialog.extendedStyle, 0u);
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.cx, 262);
    EXPECT_EQ(dialog.cy, 77);
    EXPECT_EQ(dialog.menu, "");
    EXPECT_EQ(dialog.className, "");
    EXPECT_EQ(dialog.caption, "Varno Screen Saver");
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.font, "MS Sans Serif");
}

TEST_F(SettingsDialog, HasItsControlsInTabOrder) {
    // Asserting the count first keeps the indexing of `kItems` in range.
    ASSERT_EQ(dialog.items.size(), std::size(kItems));
    for (size_t i = 0; i < dialog.items.size(); ++i) {
        const Item& item = dialog.items[i];
        const ExpectedItem& expected = kItems[i];
        SCOPED_TRACE("control " + std::to_string(i));
        EXPECT_EQ(item.id, expected.id);
        EXPECT_EQ(item.className, expected.className);
        if (expected.text != nullptr) {
            EXPECT_EQ(item.text, expected.text);
        }
        EXPECT_EQ(item.x, expected.x);
        EXPECT_EQ(item.y, expected.y);
        EXPECT_EQ(item.cx, expected.cx);
        EXPECT_EQ(item.cy, expected.cy);
        EXPECT_EQ(item.style & kTypeMask, expected.typeBits);
        // Requires the listed flags to be set; other bits in the style are allowed.
        EXPECT_EQ(item.style & expected.flags, expected.flags);
        EXPECT_EQ(item.style & (WS_CHILD | WS_VISIBLE), static_cast<uint32_t>(WS_CHILD | WS_VISIBLE));
        EXPECT_EQ(item.extendedStyle, 0u);
    }
}

TEST_F(SettingsDialog, NamesTheMakerAndTheYear) {
    ASSERT_EQ(dialog.items.size(), std::size(kItems));
    // These indices are the two null-text rows of `kItems`, which the assert above guarantees
    // exist.
    const std::string& rights = dialog.items[5].text;
    const std::string& legal = dialog.items[6].text;
    EXPECT_FALSE(rights.empty());
    EXPECT_NE(legal.find("1996"), std::string::npos) << legal;
    EXPECT_NE(legal.find("Talbek Reredivid"), std::string::npos) << legal;
}
