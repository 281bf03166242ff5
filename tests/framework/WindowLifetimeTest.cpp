// A window object from creation to its final message: attached on its first message,
// forgotten and told after WM_NCDESTROY, and the application's main window ends the loop.
#include "FrameworkTestApp.h"
#include "RecordingWnd.h"
#include "support/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

class WindowLifetimeTest : public ::testing::Test {
protected:
    // Tests start with an empty queue, so no stray message is taken for theirs.
    void SetUp() override { varno_test::DiscardQueuedMessages(); }
    void TearDown() override {
        // Clears a main window that a test left pointing at a stack object, and the discard drops
        // any WM_QUIT that a main window's destruction posted.
        theTestApp.m_pMainWnd = nullptr;
        varno_test::DiscardQueuedMessages();
    }
};

// Whether the window procedure ever received the message.
bool Saw(const CRecordingWnd& wnd, UINT message) {
    return std::find(wnd.m_seen.begin(), wnd.m_seen.end(), message) != wnd.m_seen.end();
}

TEST_F(WindowLifetimeTest, CreationAttachesTheObjectBeforeTheCreationMessages) {
    CRecordingWnd wnd;
    ASSERT_TRUE(wnd.CreatePopup());

    EXPECT_NE(wnd.m_hWnd, nullptr);
    // FromHandlePermanent finds only attached objects, so this proves the object was attached
    // while the window was created.
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    ASSERT_FALSE(wnd.m_seen.empty());
    EXPECT_TRUE(Saw(wnd, WM_NCCREATE));
    EXPECT_TRUE(Saw(wnd, WM_CREATE));
    wnd.DestroyWindow();
}

TEST_F(WindowLifetimeTest, FinalMessageDetachesAndThenCallsPostNcDestroyOnce) {
    CRecordingWnd wnd;
    ASSERT_TRUE(wnd.CreatePopup());
    // Kept because DestroyWindow clears m_hWnd.
    HWND hWnd = wnd.m_hWnd;

    wnd.DestroyWindow();

    EXPECT_EQ(wnd.m_nPostNcDestroy, 1);
    // WM_NCDESTROY must already have been dispatched when PostNcDestroy runs.
    EXPECT_TRUE(wnd.m_bSawNcDestroyBeforePost);
    EXPECT_TRUE(Saw(wnd, WM_DESTROY));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_TRUE(wnd.Defaulted(WM_NCDESTROY)) << "the framework's WM_NCDESTROY processing calls Default()";
}

TEST_F(WindowLifetimeTest, DestroyingTheMainWindowForgetsItAndPostsQuitZero) {
    CRecordingWnd wnd;
    ASSERT_TRUE(wnd.CreatePopup());
    // Set after creation; destroying this window must clear m_pMainWnd and post WM_QUIT with code
    // 0.
    theTestApp.m_pMainWnd = &wnd;

    wnd.DestroyWindow();

    EXPECT_EQ(theTestApp.m_pMainWnd, nullptr);
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
}

TEST_F(WindowLifetimeTest, DestroyingAnotherWindowPostsNoQuit) {
    CRecordingWnd mainWnd;
    CRecordingWnd other;
    ASSERT_TRUE(mainWnd.CreatePopup());
    ASSERT_TRUE(other.CreatePopup());
    theTestApp.m_pMainWnd = &mainWnd;

    other.DestroyWindow();

    EXPECT_EQ(theTestApp.m_pMainWnd, &mainWnd);
    MSG msg;
    EXPECT_FALSE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    // Cleared first, so destroying mainWnd posts no quit into the next test.
    theTestApp.m_pMainWnd = nullptr;
    mainWnd.DestroyWindow();
}

TEST_F(WindowLifetimeTest, DeletingTheObjectDestroysItsWindow) {
    auto* pWnd = new CRecordingWnd;
    ASSERT_TRUE(pWnd->CreatePopup());
    HWND hWnd = pWnd->m_hWnd;

    // Deleting an object whose window still exists must destroy that window too.
    delete pWnd;

    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST_F(WindowLifetimeTest, FailedCreationStillRunsPostNcDestroy) {
    CRecordingWnd wnd;
    // No class has this name, so CreateEx fails, yet PostNcDestroy still runs exactly once.
    EXPECT_FALSE(wnd.CreateEx(0, "no class of this name", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(wnd.m_nPostNcDestroy, 1);
}

// A window object that its window owns, counting the objects alive; its creation fails in
// WM_CREATE when asked to.
class CSelfDeletingWnd : public CWnd {
public:
    // s_nAlive rises in the constructor and falls in the destructor, so it returns to 0 only when
    // the object was deleted exactly once.
    explicit CSelfDeletingWnd(bool bFailInCreate) : m_bFailInCreate(bFailInCreate) { ++s_nAlive; }
    ~CSelfDeletingWnd() override { --s_nAlive; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A window procedure that returns -1 from WM_CREATE makes window creation fail.
        if (message == WM_CREATE && m_bFailInCreate)
            return -1;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The window owns the object: the object frees itself when its final message has been
    // processed, and must not be touched afterwards.
    void PostNcDestroy() override { delete this; }

    static int s_nAlive;

private:
    bool m_bFailInCreate;
};
// Starts at 0, and each case below expects it back at 0 before the next one runs.
int CSelfDeletingWnd::s_nAlive = 0;

TEST_F(WindowLifetimeTest, ASelfDeletingWindowIsHandedOutOnlyWhileItsWindowExists) {
    struct Case {
        const char* name;
        LPCSTR className;  // null: a class of the framework's
        bool failInCreate;
        bool created;
    } cases[] = {
        {"created", nullptr, false, true},
        {"refused in WM_CREATE", nullptr, true, false},
        {"no such class", "no class of this name", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null name in the case picks a class that the framework registers.
        const LPCSTR className = c.className ? c.className : AfxRegisterWndClass(0);
        // The object is built with the failure flag and created by the lambda; the assertions
        // expect a pointer only when the window exists and null after a failed creation.
        CSelfDeletingWnd* pWnd = AfxCreateSelfDeleting<CSelfDeletingWnd>(
            [&](CSelfDeletingWnd& wnd) {
                return wnd.CreateEx(0, className, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
            },
            c.failInCreate);
        ASSERT_EQ(pWnd != nullptr, c.created);
        EXPECT_EQ(CSelfDeletingWnd::s_nAlive, c.created ? 1 : 0)
            << "a failed creation deletes the object once";
        if (pWnd != nullptr) {
            EXPECT_TRUE(::IsWindow(pWnd->m_hWnd));
            // DestroyWindow ends in PostNcDestroy deleting the object, so pWnd dangles afterwards;
            // only the count is checked.
            pWnd->DestroyWindow();
            EXPECT_EQ(CSelfDeletingWnd::s_nAlive, 0);
        }
    }
}

TEST_F(WindowLifetimeTest, RegisteredClassNamesAreUniquePerAttributeSet) {
    HCURSOR hArrow = ::LoadCursorA(nullptr, IDC_ARROW);
    // The same style and attributes give the same name; adding a cursor or changing the style
    // gives a different one.
    LPCSTR plain = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
    LPCSTR plainAgain = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
    LPCSTR withCursor = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, hArrow);
    LPCSTR otherStyle = AfxRegisterWndClass(CS_HREDRAW);

    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain, plainAgain);
    EXPECT_STRNE(plain, withCursor);
    EXPECT_STRNE(plain, otherStyle);
    EXPECT_STRNE(withCursor, otherStyle);

    WNDCLASSA wc = {};
    ASSERT_TRUE(::GetClassInfoA(AfxGetInstanceHandle(), withCursor, &wc));
    // Classes the framework registers use AfxWndProc, which routes messages to window objects; no
    // background brush is set.
    EXPECT_EQ(wc.lpfnWndProc, &AfxWndProc);
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(wc.hCursor, hArrow);
    EXPECT_EQ(wc.hbrBackground, nullptr);
}

TEST_F(WindowLifetimeTest, FromHandleOfAForeignHandleGivesATemporaryThatForgetsIt) {
    // Created with plain Win32, not through a window object, so no object is attached to it.
    HWND hWnd = ::CreateWindowExA(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  AfxGetInstanceHandle(), nullptr);
    ASSERT_NE(hWnd, nullptr);

    CWnd* pTemporary = CWnd::FromHandle(hWnd);
    ASSERT_NE(pTemporary, nullptr);
    EXPECT_EQ(pTemporary->m_hWnd, hWnd);
    // Asking again returns the same temporary until the temporaries are deleted.
    EXPECT_EQ(CWnd::FromHandle(hWnd), pTemporary) << "one temporary per handle";
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);

    // Frees the temporary wrapper only; the window is destroyed by hand below.
    AfxDeleteTempObjects();
    EXPECT_TRUE(::IsWindow(hWnd)) << "deleting a temporary wrapper leaves the window alone";
    ::DestroyWindow(hWnd);
}

}  // namespace
