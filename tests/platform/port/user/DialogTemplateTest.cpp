// The template writer and the template parser agree: what the port's own dialogs are
// made from reads back field for field, and no part of a template is enough to pass.
#include "user/DialogTemplate.h"
#include "user/DialogTemplateWriter.h"

#include <gtest/gtest.h>

#include <vector>

using port::user::DialogTemplate;
using port::user::DialogTemplateWriter;
using port::user::ParseDialogTemplate;

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;

// A caption of odd length and texts of different lengths put each control at a different
// distance from a 32-bit boundary.
DialogTemplateWriter ThreeControls() {
    DialogTemplateWriter writer(kDialogStyle, 3, 4, 200, 60, "Odd", {10, "Arial"});
    writer.Item(SS_LEFT, 7, 9, 40, 8, -1, 0x82, "Text:");
    writer.Item(ES_LEFT | WS_BORDER, 50, 7, 140, 12, 1000, 0x81, "");
    writer.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 139, 40, 50, 14, IDOK, 0x80, "OK");
    return writer;
}

TEST(DialogTemplateWriter, WhatIsWrittenReadsBack) {
    const std::vector<uint8_t> bytes = ThreeControls().Bytes();
    DialogTemplate parsed;
    ASSERT_TRUE(ParseDialogTemplate(bytes.data(), bytes.size(), &parsed));
    EXPECT_EQ(parsed.style, kDialogStyle);
    EXPECT_EQ(parsed.exStyle, 0u);
    EXPECT_EQ(parsed.x, 3);
    EXPECT_EQ(parsed.y, 4);
    EXPECT_EQ(parsed.cx, 200);
    EXPECT_EQ(parsed.cy, 60);
    EXPECT_EQ(parsed.title, "Odd");
    EXPECT_TRUE(parsed.hasFont);
    EXPECT_EQ(parsed.pointSize, 10);
    EXPECT_EQ(parsed.face, "Arial");

    struct Expected {
        const char* className;
        const char* title;
        int id;
        int x, y, cx, cy;
        DWORD style;
    };
    const Expected expected[] = {
        {"Static", "Text:", -1, 7, 9, 40, 8, SS_LEFT},
        {"Edit", "", 1000, 50, 7, 140, 12, ES_LEFT | WS_BORDER},
        {"Button", "OK", IDOK, 139, 40, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    ASSERT_EQ(parsed.items.size(), std::size(expected));
    for (size_t i = 0; i < parsed.items.size(); ++i) {
        SCOPED_TRACE(expected[i].className);
        const port::user::DialogItem& item = parsed.items[i];
        EXPECT_EQ(item.className, expected[i].className);
        EXPECT_EQ(item.title, expected[i].title);
        EXPECT_FALSE(item.titleIsResource);
        EXPECT_EQ(item.id, expected[i].id);
        EXPECT_EQ(item.x, expected[i].x);
        EXPECT_EQ(item.y, expected[i].y);
        EXPECT_EQ(item.cx, expected[i].cx);
        EXPECT_EQ(item.cy, expected[i].cy);
        EXPECT_EQ(item.style, expected[i].style | WS_CHILD | WS_VISIBLE);
    }
}

TEST(DialogTemplateWriter, NoFontIsWrittenWithoutDsSetFont) {
    DialogTemplateWriter writer(WS_POPUP, 0, 0, 10, 10, "", {72, "Arial"});
    writer.Item(SS_LEFT, 0, 0, 10, 10, 5, 0x82, "x");
    DialogTemplate parsed;
    ASSERT_TRUE(ParseDialogTemplate(writer.Bytes().data(), writer.Bytes().size(), &parsed));
    EXPECT_FALSE(parsed.hasFont);
    ASSERT_EQ(parsed.items.size(), 1u);
    EXPECT_EQ(parsed.items[0].title, "x") << "the control follows the caption directly";
}

// Each cut copy sits in a block of exactly its size, so AddressSanitizer sees a read past it.
TEST(DialogTemplateParser, EveryCutTemplateIsRefused) {
    const std::vector<uint8_t> whole = ThreeControls().Bytes();
    for (size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        DialogTemplate parsed;
        EXPECT_FALSE(ParseDialogTemplate(cut.data(), cut.size(), &parsed));
    }
}

}  // namespace
