// Dialog templates are anyone's bytes: a font or a size that no screen could show is
// refused with a message, where it once asked for a window of hundreds of gigabytes.
#include "PortTestSupport.h"
#include "user/DialogTemplateWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace porttest;

namespace {

// A classic template with DS_SETFONT and no controls.
std::vector<uint8_t> TemplateWithFont(uint16_t pointSize, uint16_t cx, uint16_t cy) {
    return port::user::DialogTemplateWriter(WS_POPUP | WS_CAPTION | DS_SETFONT, 0, 0, cx, cy, "", {pointSize})
        .Bytes();
}

INT_PTR CALLBACK EndAtOnce(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG)
        EndDialog(dialog, 7);
    return message == WM_INITDIALOG;
}

TEST(DialogLimits, AFontOrASizeNoScreenCouldShowIsRefused) {
    struct Case {
        const char* name;
        uint16_t pointSize, cx, cy;
        INT_PTR expected;
    };
    const Case cases[] = {
        {"an ordinary dialog", 8, 200, 100, 7},
        {"the largest font taken", 768, 1, 1, 7},
        {"a font of 65535 points", 65535, 200, 100, -1},
        {"a font just too large", 769, 1, 1, -1},
        {"a side of 30000 dialog units", 8, 30000, 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        port::HeadlessBackend& backend = InstallHeadless();
        std::vector<uint8_t> bytes = TemplateWithFont(c.pointSize, c.cx, c.cy);
        ::testing::internal::CaptureStderr();
        INT_PTR result = DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()),
                                                 nullptr, EndAtOnce, 0);
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.expected);
        if (c.expected == -1) {
            EXPECT_NE(said.find("is refused"), std::string::npos) << said;
            EXPECT_TRUE(backend.Windows().empty());
        }
        Pump();
    }
}

// The font a template asks for is the dialog's own: whether the dialog ends normally, is refused,
// or its window cannot be made (the headless desktop makes no window without area), it is deleted.
TEST(DialogLimits, TheTemplatesFontIsDeletedOnEveryPath) {
    struct Case {
        const char* name;
        uint16_t cx, cy;
    };
    const Case cases[] = {
        {"a dialog that ends", 200, 100},
        {"a dialog too large for a screen", 30000, 100},
        {"a dialog whose window cannot be made", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallHeadless();
        DeleteDC(CreateCompatibleDC(nullptr));  // what every DC starts with is made on first use
        const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        std::vector<uint8_t> bytes = TemplateWithFont(8, c.cx, c.cy);
        ::testing::internal::CaptureStderr();
        DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(bytes.data()), nullptr, EndAtOnce,
                                0);
        ::testing::internal::GetCapturedStderr();
        Pump();
        EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
    }
}

}  // namespace
