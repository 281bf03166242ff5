// The open and save dialogs: the desktop's chooser run as a child process (stood in for
// by a script that notes its arguments), the port's own dialog with its path field, and
// the framework's dialog object over both.
#include "BitmapBytes.h"
#include "Dib.h"
#include "FileDialog.h"
#include "support/ModalScript.h"
#include "support/SaverTestSupport.h"
#include "commdlg/ChooserCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace dib_test;
using varno_test::ModalScript;

namespace {

// Framework filter form: descriptions and pattern lists alternate, split by '|', with a doubled
// '|' ending the list; the patterns of one entry are split by ';'.
constexpr LPCSTR kImageFilter = "Image files (*.DIB, *.BMP)|*.DIB;*.BMP|All files (*.*)|*.*||";

void SetEnv(const char* name, const std::string& value) {
    ::setenv(name, value.c_str(), 1);
}

// A stand-in chooser on the PATH: it notes its arguments, one a line, prints the answer it
// is given and ends with the status it is given.
class DesktopChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        for (const char* program : {"zenity", "kdialog"}) {
            const std::string script = m_dir.File(program);
            // Each run overwrites the arguments file next to the script, so Arguments reads only
            // the last run. The answer is printed only when FAKE_CHOOSER_ANSWER is set and
            // non-empty, and the exit status defaults to 0.
            std::ofstream(script)
                << "#!/bin/sh\n"
                   "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
                   "[ -n \"$FAKE_CHOOSER_ANSWER\" ] && printf '%s\\n' \"$FAKE_CHOOSER_ANSWER\"\n"
                   "exit \"${FAKE_CHOOSER_STATUS:-0}\"\n";
            // owner_all gives the owner execute permission, which the shell needs to run the
            // script.
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        SetEnv("PATH", m_dir.Path() + ":" + m_oldPath);
        SetEnv("VARNO_FILE_CHOOSER", "zenity");
    }
    // Restores PATH and unsets every variable a test here may set, so the next test starts with no
    // chooser named.
    void TearDown() override {
        SetEnv("PATH", m_oldPath);
        for (const char* name : {"VARNO_FILE_CHOOSER", "FAKE_CHOOSER_ANSWER", "FAKE_CHOOSER_STATUS"}) {
            ::unsetenv(name);
        }
    }

    std::vector<std::string> Arguments() const {
        std::vector<std::string> lines;
        std::ifstream in(m_dir.File("arguments"));
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    ScopedTempDir m_dir;
    std::string m_oldPath;
};

class BuiltinDialogTest : public ::testing::Test {
protected:
    // Naming "builtin" puts the port's own dialog in front of the user, whose windows ModalScript
    // drives.
    void SetUp() override { SetEnv("VARNO_FILE_CHOOSER", "builtin"); }
    void TearDown() override { ::unsetenv("VARNO_FILE_CHOOSER"); }

    ScopedTempDir m_dir;
};

}  // namespace

TEST_F(DesktopChooserTest, OpenDialogAsksZenityWithTheFilters) {
    SetEnv("FAKE_CHOOSER_ANSWER", "/pictures/Team Photo.BMP");
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kImageFilter);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), "/pictures/Team Photo.BMP");
    EXPECT_EQ(dialog.GetFileName(), "Team Photo.BMP");
    EXPECT_EQ(dialog.GetFileExt(), "BMP");
    // nFileOffset is the length of "/pictures/", which is 10. nFileExtension points past the dot:
    // 10 + 11 for "Team Photo." gives 21.
    EXPECT_EQ(dialog.m_ofn.nFileOffset, 10);
    EXPECT_EQ(dialog.m_ofn.nFileExtension, 21);
    // Each filter becomes one --file-filter argument of "description | patterns". Each ';' becomes
    // a space, each extension pattern gains a lower-case copy, and "*.*" becomes "*".
    const std::vector<std::string> expected = {
        "--file-selection", "--title=Open",
        "--file-filter=Image files (*.DIB, *.BMP) | *.DIB *.dib *.BMP *.bmp",
        "--file-filter=All files (*.*) | *"};
    EXPECT_EQ(Arguments(), expected);
}

TEST_F(DesktopChooserTest, SaveDialogConfirmsOverwritingAndAddsTheDefaultExtension) {
    SetEnv("FAKE_CHOOSER_ANSWER", "/pictures/banner");
    CFileDialog dialog(FALSE, "bmp", "start.bmp", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kImageFilter);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The answer had no extension, so the default "bmp" is appended after a dot.
    EXPECT_EQ(dialog.GetPathName(), "/pictures/banner.bmp");
    const std::vector<std::string> arguments = Arguments();
    ASSERT_GE(arguments.size(), 5u);
    EXPECT_EQ(arguments[1], "--title=Save As");
    EXPECT_EQ(arguments[2], "--save");
    EXPECT_EQ(arguments[3], "--confirm-overwrite");
    EXPECT_EQ(arguments[4], "--filename=start.bmp");
}

TEST_F(DesktopChooserTest, CancellingTheChooserCancelsQuietly) {
    SetEnv("FAKE_CHOOSER_STATUS", "1");
    ModalScript script;
    CDIB dib;
    EXPECT_FALSE(dib.Load(""));
    EXPECT_FALSE(dib.Save(""));
    EXPECT_TRUE(script.Seen().empty());
}

TEST_F(DesktopChooserTest, TheChosenBitmapLoads) {
    const Bytes bitmap = MakeBitmapFile({.width = 3, .height = 3, .bitCount = 8});
    WriteBytes(m_dir.File("chosen.bmp"), bitmap);
    SetEnv("FAKE_CHOOSER_ANSWER", m_dir.File("chosen.bmp"));
    CDIB dib;
    // A null name also asks the chooser, which answers the path of the 3 by 3 bitmap written
    // above.
    ASSERT_TRUE(dib.Load(static_cast<LPCSTR>(nullptr)));
    EXPECT_EQ(dib.GetWidth(), 3);
}

// A chooser that breaks down (not a cancel) leaves the question to the port's own dialog.
TEST_F(DesktopChooserTest, ABrokenChooserFallsBackToThePortsDialog) {
    // Status 5 is neither success nor cancel, so the port's dialog is shown instead; the script
    // cancels it, and the dialog's summary line starts with its title "Open".
    SetEnv("FAKE_CHOOSER_STATUS", "5");
    ModalScript script;
    script.Then(ModalScript::Press(IDCANCEL));
    CFileDialog dialog(TRUE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].rfind("Open |", 0), 0u) << script.Seen()[0];
}

// With no chooser named, a chooser on the PATH and a display named, the headless backend
// still has no desktop for a chooser's window: the port's own dialog asks.
TEST_F(DesktopChooserTest, OnTheHeadlessBackendThePortsDialogAsks) {
    ::unsetenv("VARNO_FILE_CHOOSER");
    const char* oldDisplay = std::getenv("DISPLAY");
    const std::string savedDisplay = oldDisplay ? oldDisplay : "";
    SetEnv("DISPLAY", ":0");
    ModalScript script;
    script.Then(ModalScript::Press(IDCANCEL));
    CFileDialog dialog(TRUE);
    const INT_PTR result = dialog.DoModal();
    // DISPLAY is restored before any assertion, because a failed ASSERT returns from the test and
    // would leave ":0" set for later tests.
    if (oldDisplay != nullptr)
        SetEnv("DISPLAY", savedDisplay);
    else
        ::unsetenv("DISPLAY");
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].rfind("Open |", 0), 0u) << script.Seen()[0];
    EXPECT_TRUE(Arguments().empty()) << "the chooser ran";
}

TEST_F(DesktopChooserTest, KdialogTakesItsFiltersAsPatternsThenDescription) {
    port::commdlg::FileRequest request;
    request.save = true;
    request.title = "Save As";
    request.initialDir = "/pictures";
    // The literal's own terminating NUL supplies the second NUL that ends the list, which gives
    // two entries.
    request.filters = port::commdlg::ParseFilterList("Bitmaps\0*.bmp\0All\0*.*\0");
    // kdialog takes the title as its own argument and the start directory with a trailing slash.
    // Its filters come as "patterns|description" lines joined by newlines, with upper-case copies
    // added and "*.*" cut to "*".
    const std::vector<std::string> expected = {"/usr/bin/kdialog", "--title",
                                               "Save As",          "--getsavefilename",
                                               "/pictures/",       "*.bmp *.BMP|Bitmaps\n*|All"};
    EXPECT_EQ(port::commdlg::DesktopChooserCommand("/usr/bin/kdialog", request), expected);
}

TEST_F(BuiltinDialogTest, TypedNameWithBackspaceAndDefaultExtension) {
    ModalScript script;
    // The '\b' erases the 'x', leaving "picture", and the default extension is added to it in the
    // given directory.
    script.Then(ModalScript::Type("picx\bture", true));
    CFileDialog dialog(FALSE, "bmp", nullptr, OFN_OVERWRITEPROMPT, kImageFilter);
    dialog.m_ofn.lpstrInitialDir = m_dir.Path().c_str();
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), m_dir.File("picture.bmp"));
    EXPECT_EQ(dialog.GetFileName(), "picture.bmp");
}

TEST_F(BuiltinDialogTest, OpeningAMissingFileAsksAgain) {
    WriteBytes(m_dir.File("there.bmp"), Bytes(4, 0));
    ModalScript script;
    // The first name does not exist, so a "File not found." box appears and OK dismisses it. The
    // eight backspaces then erase "gone.bmp" from the field, which leaves the directory in front
    // of "there.bmp".
    script.Then(ModalScript::Type(m_dir.File("gone.bmp"), true))
        .Then(ModalScript::Press(IDOK))
        .Then(ModalScript::Type("\b\b\b\b\b\b\b\bthere.bmp", true));
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kImageFilter);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), m_dir.File("there.bmp"));
    // Three modal windows are seen: the dialog, the message box, then the dialog again.
    ASSERT_EQ(script.Seen().size(), 3u);
    EXPECT_NE(script.Seen()[1].find("File not found."), std::string::npos) << script.Seen()[1];
}

TEST_F(BuiltinDialogTest, StartsFromTheGivenNameAndCancels) {
    ModalScript script;
    script.Then(ModalScript::Press(IDCANCEL));
    CFileDialog dialog(TRUE, nullptr, "first.bmp");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(script.Seen().size(), 1u);
    // The summary gives the title, the field's label, the field's text and the button captions,
    // separated by " | ".
    EXPECT_EQ(script.Seen()[0], "Open | File &name: | first.bmp | &Open | Cancel");
}

// The edit control on its own: typing, Backspace, the text through WM_GETTEXT, the caret.
TEST(EditControl, KeepsTypedTextWithTheCaretAtTheEnd) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.lpszClassName = "VarnoEditTestParent";
    ::RegisterClassA(&wc);
    HWND hParent = ::CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 40, nullptr,
                                     nullptr, nullptr, nullptr);
    HWND hEdit = ::CreateWindowExA(0, "Edit", "ab", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 120, 20,
                                   hParent, nullptr, nullptr, nullptr);
    ASSERT_NE(hEdit, nullptr);
    // The \x01 control character must not enter the text. Typing gives "abcd", Backspace drops the
    // 'd', and 'e' makes "abce", four characters; each lParam of 1 is a repeat count of one.
    for (char ch : std::string("cd\x01")) {
        ::SendMessageA(hEdit, WM_CHAR, static_cast<unsigned char>(ch), 1);
    }
    ::SendMessageA(hEdit, WM_KEYDOWN, VK_BACK, 1);
    ::SendMessageA(hEdit, WM_CHAR, 'e', 1);
    char text[16] = {};
    EXPECT_EQ(::SendMessageA(hEdit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)), 4);
    EXPECT_STREQ(text, "abce");

    ::SetWindowTextA(hEdit, "");
    // With the text empty the caret stands at x 5. It is drawn in the text colour only while the
    // edit has focus, and the window colour shows there once focus moves to the parent.
    const int caretX = 2 + 3, middleY = 10;  // after the border and the margin
    ::SetFocus(hEdit);
    ::UpdateWindow(hEdit);
    HDC hDC = ::GetDC(hEdit);
    EXPECT_EQ(::GetPixel(hDC, caretX, middleY), ::GetSysColor(COLOR_WINDOWTEXT));
    ::SetFocus(hParent);
    ::UpdateWindow(hEdit);
    EXPECT_EQ(::GetPixel(hDC, caretX, middleY), ::GetSysColor(COLOR_WINDOW));
    ::ReleaseDC(hEdit, hDC);
    ::DestroyWindow(hParent);
}
