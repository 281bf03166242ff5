// From the command line to a running mode: the settings dialog, the preview inside a
// foreign window, the full-screen show, and the arguments that end the program at once.
#include "DialogUser.h"
#include "ShowGlobals.h"
#include "ShowTestSupport.h"
#include "resource.h"
#include "support/ModalScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using varno_test::DialogUser;
using varno_test::Headless;

// Fixture for every test below: each test starts with an empty message queue and a count of
// headless windows, and ends with any main window destroyed so that the next Start finds no
// leftover show.
class SaverModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings are read and written under this registry key, and ReadUseSound builds its path
        // from the same words, so the two must change together.
        theApp.SetRegistryKey("Talbek Reredivid");
        varno_test::DiscardQueuedMessages();
        // Windows that already exist are the baseline that ExpectRefused compares against, to show
        // that a refused start created nothing.
        m_nWindowsBefore = Headless().Windows().size();
    }
    void TearDown() override {
        // A test that leaves a show or preview running as the main window has it destroyed here,
        // along with its queued messages, before the pointer is cleared.
        if (theApp.m_pMainWnd != nullptr) {
            varno_test::DestroyAndDiscard(theApp.m_pMainWnd->m_hWnd);
        }
        theApp.m_pMainWnd = nullptr;
        varno_test::DiscardQueuedMessages();
    }

    // Builds argv as a C program receives it: the program name first and a null pointer last. So a
    // test's args[0] becomes argv[1].
    BOOL Start(std::vector<std::string> args) {
        args.insert(args.begin(), "varno");
        m_argv.clear();
        for (std::string& arg : args) {
            m_argv.push_back(arg.data());
        }
        m_argv.push_back(nullptr);
        // argc counts the program name but not the terminator: {"p", "0"} gives 3.
        return theApp.StartFromCommandLine(static_cast<int>(args.size()), m_argv.data());
    }

    // Returns false when the value is absent, which tests use to prove that nothing was written.
    bool ReadUseSound(DWORD* pValue) {
        return varno_test::ReadRegistryDword(
            std::string("Software\\Talbek Reredivid\\") + theApp.m_pszAppName + "\\Config", "Use Sound",
            pValue);
    }

    // The dialog was the main window: its destruction posted the quit message, which a
    // real run never reads because no loop follows.
    void ExpectQuitPosted() {
        MSG msg;
        EXPECT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
        // Also drops anything else queued, so that none of it reaches the next start.
        varno_test::DiscardQueuedMessages();
    }

    // Expects the arguments to end the program at once: no window, one line on standard
    // error, status 2. Returns that line.
    std::string ExpectRefused(const std::vector<std::string>& args) {
        // A short label for failure messages, even for the 100000-character argument: {"p", "abc"}
        // gives "p abc".
        const std::string strTrace = args[0].substr(0, 16) + (args.size() > 1 ? " " + args[1] : "");
        // If a settings dialog opens, this answers it and Acted turns true; a refused command line
        // must leave Acted false.
        DialogUser user([](CWnd* pDialog) { varno_test::SetSoundAndPress(pDialog, true, IDCANCEL); });
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(Start(args)) << strTrace;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(user.Acted()) << strTrace << ": no settings dialog";
        EXPECT_EQ(theApp.m_pMainWnd, nullptr) << strTrace;
        EXPECT_EQ(Headless().Windows().size(), m_nWindowsBefore) << strTrace;
        // ExitInstance returns the exit status, and a refused command line gives 2.
        EXPECT_EQ(theApp.ExitInstance(), 2) << strTrace;
        EXPECT_FALSE(said.empty()) << strTrace;
        // The first newline is also the last character only when the output is exactly one line
        // ending in a newline.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << strTrace << ": one line, not " << said;
        // rfind starting at position 0 only matches at the start, so this checks that the line
        // begins with "varno: ".
        EXPECT_EQ(said.rfind("varno: ", 0), 0u) << said;
        return said;
    }

    // Each fixture gets its own settings folder; ASettingThatCannotBeSavedIsReported puts a file
    // inside its Path.
    varno_test::ScopedSettingsHome m_home;
    std::vector<char*> m_argv;
    size_t m_nWindowsBefore = 0;
};

// On Linux a command line that names no mode is a mistake to report: one line on standard
// error and a failure status (the Windows saver ends silently with 0).
TEST_F(SaverModesTest, ArgumentsThatNameNoModeEndAtOnceWithoutAWindow) {
    // Unknown words, doubled or wrong prefixes, "/c:" with a missing or non-numeric number, and p
    // with a missing, zero, non-numeric or nonexistent window id.
    const std::vector<std::vector<std::string>> cases = {
        {"x"},      {"--s"}, {"//c"},    {"ss"},       {"/c:"},
        {"/c:12x"}, {"p"},   {"p", "0"}, {"p", "abc"}, {"p", "424242"},
    };
    for (const auto& args : cases) {
        ExpectRefused(args);
    }
}

// The man page's promise: a mode takes nothing more, and a word after it is a mistake the
// user hears about rather than a show that starts anyway.
TEST_F(SaverModesTest, WordsAfterAModeAreRefused) {
    // A 152 by 112 window owned by another program, whose id the preview cases pass on the command
    // line.
    const uint64_t parentId = Headless().CreateForeignWindow(152, 112);
    ASSERT_TRUE(::IsWindow(reinterpret_cast<HWND>(static_cast<uintptr_t>(parentId))));
    // The baseline is taken again here, because the parent window is expected to exist.
    m_nWindowsBefore = Headless().Windows().size();  // the preview's parent, now known
    const std::vector<std::vector<std::string>> cases = {
        {"s", "extra", "words"},
        {"-S", "s"},
        {"c", "x"},
        {"/c:1234", "--help"},
        {"p", std::to_string(parentId), "x"},
    };
    for (const auto& args : cases) {
        ExpectRefused(args);
    }
    // Destroying the parent queues messages, and they are dropped here so that they do not leak
    // into later tests.
    Headless().DestroyForeignWindow(parentId);
    varno_test::DiscardQueuedMessages();
}

// Whatever a refused argument holds, the message stays one short line that a terminal only
// shows: control bytes are escaped, a long argument is cut.
TEST_F(SaverModesTest, ARefusedArgumentIsQuotedHarmlessly) {
    // Each case pairs a command line with the quoted form that the refusal message must contain.
    const struct {
        std::vector<std::string> args;
        const char* quoted;
    } cases[] = {
        {{"x\ny"}, "\"x\\ny\""},
        {{"\x1b]0;owned\x07\x1b[2J"}, "\"\\x1b]0;owned\\x07\\x1b[2J\""},
        {{"s",
          "\r\x9b"
          "31m"},
         "\"\\r\\x9b31m\""},
        {{std::string(100000, 'a')},
         "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"..."},
    };
    for (const auto& c : cases) {
        const std::string said = ExpectRefused(c.args);
        EXPECT_NE(said.find(c.quoted), std::string::npos) << said;
        // The message stays under 200 bytes, however long the argument is.
        EXPECT_LT(said.size(), 200u);
    }
}

// The refused {"x"} sets a failure status; the later {"c"} with OK must reset it, so ExitInstance
// reports 0.
TEST_F(SaverModesTest, EveryModeThatStartsEndsWithStatusZero) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"x"}, {"c"}}) {
        DialogUser user([](CWnd* pDialog) { varno_test::SetSoundAndPress(pDialog, true, IDOK); });
        Start(args);
        varno_test::DiscardQueuedMessages();
    }
    EXPECT_EQ(theApp.ExitInstance(), 0) << "a failure status does not outlive the start that failed";
}

// OK with a settings store that cannot be written: a message box says so, the status says
// so, and the store is left as it was.
TEST_F(SaverModesTest, ASettingThatCannotBeSavedIsReported) {
    // A plain file takes the settings folder's name, so the folder cannot be created and saving
    // must fail.
    const std::string blocker = m_home.Path() + "/Talbek Reredivid";
    std::FILE* file = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("a file where the settings folder would be\n", file);
    std::fclose(file);
    using varno_test::ModalScript;
    ModalScript script;
    // The first answer unchecks sound and presses OK in the settings dialog; the second dismisses
    // the error box that follows.
    script
        .Then([](HWND hDialog) {
            ::CheckDlgButton(hDialog, IDC_SOUND, BST_UNCHECKED);
            ModalScript::Press(IDOK)(hDialog);
        })
        .Then(ModalScript::Press(IDOK));

    EXPECT_FALSE(Start({"c"}));

    // Seen holds the dialog and then the message box, so entry 1 is the box's text.
    ASSERT_EQ(script.Seen().size(), 2u);
    EXPECT_NE(script.Seen()[1].find("could not be saved"), std::string::npos) << script.Seen()[1];
    EXPECT_EQ(script.UnusedAnswers(), 0u);
    // A failed save gives status 1, distinct from the 2 for refused arguments.
    EXPECT_EQ(theApp.ExitInstance(), 1);
    DWORD value = 99;
    EXPECT_FALSE(ReadUseSound(&value));
    std::ifstream in(blocker);
    std::string line;
    std::getline(in, line);
    // The blocking file still has its one line: it was neither replaced nor overwritten.
    EXPECT_EQ(line, "a file where the settings folder would be");
}

TEST_F(SaverModesTest, SettingsDialogOpensForEveryConfigureForm) {
    // No arguments at all also opens settings, and so do the forms that carry a window number
    // after the colon.
    const std::vector<std::vector<std::string>> cases = {{},     {"c"},       {"C"},  {"-c"},
                                                         {"/C"}, {"/c:1234"}, {"c:7"}};
    for (const auto& args : cases) {
        DialogUser user([](CWnd* pDialog) { varno_test::SetSoundAndPress(pDialog, true, IDCANCEL); });
        EXPECT_FALSE(Start(args)) << "settings never run a message loop";
        EXPECT_TRUE(user.Acted()) << (args.empty() ? "(none)" : args[0]);
        EXPECT_EQ(theApp.m_pMainWnd, nullptr);
        // Each settings run posts a quit, which is removed here before the next form starts.
        ExpectQuitPosted();
    }
}

TEST_F(SaverModesTest, OkWithSoundCheckedWritesOneWhenTheValueWasAbsent) {
    // The -1 start value makes the check fail if the dialog never opened.
    int shown = -1;
    DialogUser user([&shown](CWnd* pDialog) {
        shown = static_cast<int>(::IsDlgButtonChecked(pDialog->m_hWnd, IDC_SOUND));
        // Posting, rather than sending, queues the click for the dialog's own loop after the
        // callback returns.
        pDialog->PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });

    Start({"c"});

    // With no stored value, the box starts checked and OK then stores 1.
    EXPECT_EQ(shown, BST_CHECKED);
    DWORD value = 99;
    ASSERT_TRUE(ReadUseSound(&value));
    EXPECT_EQ(value, 1u);
}

TEST_F(SaverModesTest, UncheckingAndOkWritesZeroAndTheNextDialogShowsIt) {
    {
        DialogUser user([](CWnd* pDialog) { varno_test::SetSoundAndPress(pDialog, false, IDOK); });
        Start({"/c"});
        ExpectQuitPosted();
    }
    DWORD value = 99;
    ASSERT_TRUE(ReadUseSound(&value));
    EXPECT_EQ(value, 0u);

    int shown = -1;
    DialogUser user([&shown](CWnd* pDialog) {
        shown = static_cast<int>(::IsDlgButtonChecked(pDialog->m_hWnd, IDC_SOUND));
        pDialog->PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    Start({"c"});
    EXPECT_EQ(shown, BST_UNCHECKED);
}

// Sound is unchecked but Cancel is pressed, so the value must stay absent.
TEST_F(SaverModesTest, CancelWritesNothing) {
    DialogUser user([](CWnd* pDialog) { varno_test::SetSoundAndPress(pDialog, false, IDCANCEL); });

    Start({});

    DWORD value = 99;
    EXPECT_FALSE(ReadUseSound(&value));
}

TEST_F(SaverModesTest, PreviewIsAChildFillingTheNamedWindowAndEndsWithIt) {
    const uint64_t parentId = Headless().CreateForeignWindow(152, 112);

    // The window id is given as a decimal number, as in the refused cases.
    ASSERT_TRUE(Start({"p", std::to_string(parentId)}));

    auto* pPreview = dynamic_cast<CShowWnd*>(theApp.m_pMainWnd);
    ASSERT_NE(pPreview, nullptr);
    // The preview is a show window but not the full-screen subclass.
    EXPECT_EQ(dynamic_cast<CFullScreenWnd*>(pPreview), nullptr);
    HWND hPreview = pPreview->m_hWnd;
    EXPECT_EQ(::GetParent(hPreview), reinterpret_cast<HWND>(static_cast<uintptr_t>(parentId)));
    // Masking with WS_POPUP as well checks that the window is a visible child and not a popup.
    EXPECT_EQ(static_cast<DWORD>(::GetWindowLongA(hPreview, GWL_STYLE)) & (WS_CHILD | WS_VISIBLE | WS_POPUP),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
    RECT rc;
    ::GetClientRect(hPreview, &rc);
    // The client area matches the parent's 152 by 112 size.
    EXPECT_EQ(rc.right, 152);
    EXPECT_EQ(rc.bottom, 112);

    Headless().DestroyForeignWindow(parentId);
    // Destroying the parent takes the child with it; the child is the main window, so the loop
    // must see a quit with code 0.
    const varno_test::PumpResult result = varno_test::PumpMessagesFor(200);
    EXPECT_TRUE(result.quit) << "the main window's destruction ends the loop";
    EXPECT_EQ(result.quitCode, 0u);
    EXPECT_FALSE(::IsWindow(hPreview));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

TEST_F(SaverModesTest, FullScreenCoversTheScreenTopmostWithTheBlankCursor) {
    // The four accepted spellings of the full-screen mode.
    for (const char* arg : {"s", "S", "-s", "/S"}) {
        ASSERT_TRUE(Start({arg})) << arg;
        auto* pWnd = dynamic_cast<CFullScreenWnd*>(theApp.m_pMainWnd);
        ASSERT_NE(pWnd, nullptr) << arg;
        RECT rc;
        ::GetWindowRect(pWnd->m_hWnd, &rc);
        EXPECT_EQ(rc.left, 0);
        EXPECT_EQ(rc.top, 0);
        // The window covers the 640 by 480 screen that the headless backend gives here.
        EXPECT_EQ(rc.right, 640);
        EXPECT_EQ(rc.bottom, 480);
        EXPECT_EQ(static_cast<DWORD>(::GetWindowLongA(pWnd->m_hWnd, GWL_STYLE)) & (WS_POPUP | WS_VISIBLE),
                  static_cast<DWORD>(WS_POPUP | WS_VISIBLE));
        EXPECT_NE(static_cast<DWORD>(::GetWindowLongA(pWnd->m_hWnd, GWL_EXSTYLE)) & WS_EX_TOPMOST, 0u);

        WNDCLASSA wc = {};
        // The show class is registered with the blank cursor, no background brush and no icon.
        ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), g_lpszShowClass, &wc));
        EXPECT_EQ(wc.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
        EXPECT_EQ(wc.hCursor, ::LoadCursorA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDC_BLANK_CURSOR)));
        EXPECT_EQ(wc.hbrBackground, nullptr);
        EXPECT_EQ(wc.hIcon, nullptr);

        // Each form's window is destroyed before the next one starts.
        varno_test::DestroyAndDiscard(pWnd->m_hWnd);
        theApp.m_pMainWnd = nullptr;
    }
}

TEST_F(SaverModesTest, FullScreenShowRunsUntilAKeyAndEndsWithCodeZero) {
    ASSERT_TRUE(Start({"s"}));
    HWND hWnd = theApp.m_pMainWnd->m_hWnd;
    port::NativeWindow native = 0;
    // Finds the headless native window marked full screen; if there are several, the last one
    // wins.
    for (port::NativeWindow w : Headless().Windows()) {
        if (Headless().Info(w)->desc.fullScreen) {
            native = w;
        }
    }
    ASSERT_NE(native, 0u);
    port::Event key;
    key.type = port::EventType::KeyDown;
    key.window = native;
    key.vk = 'A';
    // The key is due 500 ms from now on the tick clock, and Run's loop delivers it.
    Headless().PushEvent(key, ::GetTickCount() + 500);

    // The key closes the show, and the loop ends with code 0.
    EXPECT_EQ(theApp.Run(), 0);

    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    // The key event was consumed, not left queued.
    EXPECT_EQ(Headless().PendingEvents(), 0u);
}

}  // namespace
