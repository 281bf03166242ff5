// The settings dialog, parsed from its template bytes: what the user sees and what the
// code relies on (the check box it exchanges, the buttons that end the dialog).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "ResourceBytes.h"
#include "resource.h"

namespace {
struct Item {
    uint32_t style;
    uint32_t extendedStyle;
    int x, y, cx, cy;
    int id;
    std::string className;  // upper case; the predefined classes' ordinals become their names
    std::string text;       // an ordinal (a picture's resource id) becomes "#<id>"
};

struct Template {
    uint32_t style;
    uint32_t extendedStyle;
    int cx, cy;  // where the dialog stands is the dialog manager's choice (it centres it)
    std::string menu;
    std::string className;
    std::string caption;
    int pointSize;
    std::string font;
    std::vector<Item> items;
};

constexpr uint32_t kTypeMask = 0x1F;  // the style bits that name the kind of button or static

size_t AlignToDword(size_t offset) {
    return (offset + 3) & ~size_t{3};
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A field that holds nothing (0), an ordinal (0xFFFF and a number) or a string.
std::string ReadField(const ResourceBytes& bytes, size_t& offset) {
    const uint16_t first = bytes.U16(offset);
    if (first == 0) {
        offset += 2;
        return "";
    }
    if (first == 0xFFFF) {
        const uint16_t ordinal = bytes.U16(offset + 2);
        offset += 4;
        switch (ordinal) {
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
    offset = AlignToDword(offset);
    Item item{};
    item.style = bytes.U32(offset);
    item.extendedStyle = bytes.U32(offset + 4);
    item.x = bytes.I16(offset + 8);
    item.y = bytes.I16(offset + 10);
    item.cx = bytes.I16(offset + 12);
    item.cy = bytes.I16(offset + 14);
    item.id = bytes.I16(offset + 16);
    offset += 18;
    item.className = Upper(ReadField(bytes, offset));
    item.text = ReadField(bytes, offset);
    const uint16_t extra = bytes.U16(offset);
    offset += 2 + extra;
    return item;
}

Template ReadTemplate(const ResourceBytes& bytes) {
    Template dialog{};
    dialog.style = bytes.U32(0);
    dialog.extendedStyle = bytes.U32(4);
    const int count = bytes.U16(8);
    dialog.cx = bytes.I16(14);
    dialog.cy = bytes.I16(16);
    size_t offset = 18;
    dialog.menu = ReadField(bytes, offset);
    dialog.className = ReadField(bytes, offset);
    dialog.caption = bytes.Utf16(offset);
    if ((dialog.style & DS_SETFONT) != 0) {
        dialog.pointSize = bytes.U16(offset);
        offset += 2;
        dialog.font = bytes.Utf16(offset);
    }
    for (int i = 0; i < count; ++i) {
        dialog.items.push_back(ReadItem(bytes, offset));
    }
    return dialog;
}

bool IsText(const Item& item) {
    return item.className == "STATIC" && (item.style & kTypeMask) == SS_LEFT;
}

// The controls of one kind; the low style bits name the kind of button or static.
std::vector<Item> OfKind(const std::vector<Item>& items, const char* className, uint32_t type) {
    std::vector<Item> found;
    for (const Item& item : items) {
        if (item.className == className && (item.style & kTypeMask) == type) {
            found.push_back(item);
        }
    }
    return found;
}

bool Overlap(const Item& a, const Item& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

std::string Describe(const Item& item) {
    return item.className + " " + std::to_string(item.id) + " \"" + item.text + "\"";
}

class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        const ResourceBytes bytes = ResourceBytes::Load(RT_DIALOG, IDD_CONFIG);
        ASSERT_TRUE(bytes.Found());
        dialog = ReadTemplate(bytes);
    }
    Template dialog;
};
}  // namespace

TEST_F(SettingsDialog, IsAModalWindowWithTitleAndCloseBox) {
    const uint32_t required = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
    EXPECT_EQ(dialog.style & required, required);
    EXPECT_EQ(dialog.style & WS_CHILD, 0u);
    EXPECT_EQ(dialog.menu, "") << "no menu bar";
    EXPECT_EQ(dialog.className, "") << "the dialog manager's own window class";
    EXPECT_EQ(dialog.extendedStyle, 0u);  // not topmost, not a tool window
    EXPECT_EQ(dialog.caption, "Varno Screen Saver");
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.font, "MS Sans Serif");
}

// "Use Sound" is exchanged with this one check box; clicking it must toggle it with no code
// of ours behind it.
TEST_F(SettingsDialog, HasOneSoundCheckBoxThatTogglesItself) {
    const std::vector<Item> autoBoxes = OfKind(dialog.items, "BUTTON", BS_AUTOCHECKBOX);
    const std::vector<Item> plainBoxes = OfKind(dialog.items, "BUTTON", BS_CHECKBOX);
    ASSERT_EQ(autoBoxes.size(), 1u);
    EXPECT_TRUE(plainBoxes.empty());
    EXPECT_EQ(autoBoxes[0].id, IDC_SOUND);
    EXPECT_EQ(autoBoxes[0].text, "Sound");
}

// Enter presses OK; both buttons end the dialog through the identifiers the framework
// handles.
TEST_F(SettingsDialog, OkIsTheDefaultButtonAndCancelCancels) {
    const std::vector<Item> defaults = OfKind(dialog.items, "BUTTON", BS_DEFPUSHBUTTON);
    const std::vector<Item> buttons = OfKind(dialog.items, "BUTTON", BS_PUSHBUTTON);
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0].id, IDOK);
    EXPECT_EQ(defaults[0].text, "OK");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].id, IDCANCEL);
    EXPECT_EQ(buttons[0].text, "Cancel");
}

TEST_F(SettingsDialog, TabVisitsSoundThenOkThenCancel) {
    std::vector<int> tabStops;
    for (const Item& item : dialog.items) {
        if ((item.style & WS_TABSTOP) != 0) {
            tabStops.push_back(item.id);
        }
    }
    EXPECT_EQ(tabStops, (std::vector<int>{IDC_SOUND, IDOK, IDCANCEL}));
}

// Beside the buttons: the dialog's picture, and three lines of text naming the saver and
// its maker.
TEST_F(SettingsDialog, ShowsItsPictureTheSaversNameAndTheMakersNotice) {
    const std::vector<Item> pictures = OfKind(dialog.items, "STATIC", SS_BITMAP);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, "#" + std::to_string(IDB_CONFIG_PICTURE));
    EXPECT_TRUE(ResourceBytes::Load(RT_BITMAP, IDB_CONFIG_PICTURE).Found());

    std::vector<std::string> texts;
    for (const Item& item : dialog.items) {
        if (IsText(item)) {
            EXPECT_FALSE(item.text.empty()) << "a blank line of text";
            texts.push_back(item.text);
        }
    }
    ASSERT_EQ(texts.size(), 3u) << "the saver's name, the maker's rights and legal notice";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Varno Screen Saver"), 1);
    const auto notice = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("1996") != std::string::npos && text.find("Talbek Reredivid") != std::string::npos;
    });
    EXPECT_NE(notice, texts.end()) << "no line names the maker and the year";
    const size_t nButtons = OfKind(dialog.items, "BUTTON", BS_AUTOCHECKBOX).size() +
                            OfKind(dialog.items, "BUTTON", BS_DEFPUSHBUTTON).size() +
                            OfKind(dialog.items, "BUTTON", BS_PUSHBUTTON).size();
    EXPECT_EQ(dialog.items.size(), nButtons + pictures.size() + texts.size()) << "a control of another kind";
}

TEST_F(SettingsDialog, ControlsAreShownInsideTheDialogWithoutOverlapping) {
    ASSERT_GT(dialog.cx, 0);
    ASSERT_GT(dialog.cy, 0);
    for (const Item& item : dialog.items) {
        SCOPED_TRACE(Describe(item));
        EXPECT_EQ(item.style & (WS_CHILD | WS_VISIBLE), static_cast<uint32_t>(WS_CHILD | WS_VISIBLE));
        EXPECT_EQ(item.extendedStyle, 0u);
        EXPECT_GT(item.cx, 0);
        EXPECT_GT(item.cy, 0);
        EXPECT_GE(item.x, 0);
        EXPECT_GE(item.y, 0);
        EXPECT_LE(item.x + item.cx, dialog.cx);
        EXPECT_LE(item.y + item.cy, dialog.cy);
    }
    for (size_t a = 0; a < dialog.items.size(); ++a) {
        for (size_t b = a + 1; b < dialog.items.size(); ++b) {
            EXPECT_FALSE(Overlap(dialog.items[a], dialog.items[b]))
                << Describe(dialog.items[a]) << " overlaps " << Describe(dialog.items[b]);
        }
    }
}
