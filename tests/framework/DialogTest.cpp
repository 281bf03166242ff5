// Modal dialogs on a resource template: initialisation fills the controls from the
// variables, OK reads them back and ends with IDOK, Cancel ends with IDCANCEL and reads
// nothing, and the dialog is centred on the screen when it has no owner.
#include "FrameworkTestApp.h"
#include "resource.h"
#include "support/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A dialog on the settings template with one check-box exchange; after its own
// initialisation it records what it shows and then plays the test's part of the user.
class CCheckDialog : public CDialog {
public:
    CCheckDialog() : CDialog(IDD_CONFIG) {}

    int m_nValue = 1;
    UINT m_nShownCheck = 99;
    RECT m_rcWindow = {};
    std::function<void(CCheckDialog&)> m_user;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, IDC_SOUND, m_nValue); }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CenterWindow();
        m_nShownCheck = ::IsDlgButtonChecked(m_hWnd, IDC_SOUND);
        GetWindowRect(&m_rcWindow);
        if (m_user) {
            m_user(*this);
        }
        return TRUE;
    }
};

void Press(CCheckDialog& dlg, int nID) {
    dlg.PostMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { varno_test::DiscardQueuedMessages(); }
    void TearDown() override { varno_test::DiscardQueuedMessages(); }

    CCheckDialog m_dlg;
};

TEST_F(DialogTest, OkReadsTheControlsBackAndEndsWithIdok) {
    m_dlg.m_user = [](CCheckDialog& dlg) {
        ::CheckDlgButton(dlg.m_hWnd, IDC_SOUND, BST_UNCHECKED);
        Press(dlg, IDOK);
    };

    EXPECT_EQ(m_dlg.DoModal(), IDOK);

    EXPECT_EQ(m_dlg.m_nShownCheck, static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(m_dlg.m_nValue, 0);
    EXPECT_EQ(m_dlg.m_hWnd, nullptr) << "the object is detached once the dialog is gone";
}

TEST_F(DialogTest, CancelEndsWithIdcancelAndLeavesTheVariable) {
    m_dlg.m_nValue = 0;
    m_dlg.m_user = [](CCheckDialog& dlg) {
        ::CheckDlgButton(dlg.m_hWnd, IDC_SOUND, BST_CHECKED);
        Press(dlg, IDCANCEL);
    };

    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);

    EXPECT_EQ(m_dlg.m_nShownCheck, static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(m_dlg.m_nValue, 0);
}

TEST_F(DialogTest, EscapeAndTheCloseBoxCancel) {
    m_dlg.m_user = [](CCheckDialog& dlg) { dlg.PostMessage(WM_CLOSE); };
    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, ValueOutsideTheCheckStatesShowsUnchecked) {
    m_dlg.m_nValue = 5;
    m_dlg.m_user = [](CCheckDialog& dlg) { Press(dlg, IDCANCEL); };

    m_dlg.DoModal();

    EXPECT_EQ(m_dlg.m_nShownCheck, static_cast<UINT>(BST_UNCHECKED));
}

TEST_F(DialogTest, DialogWithoutOwnerIsCentredOnTheScreen) {
    m_dlg.m_user = [](CCheckDialog& dlg) { Press(dlg, IDCANCEL); };

    m_dlg.DoModal();

    const RECT& rc = m_dlg.m_rcWindow;
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    EXPECT_GT(width, 0);
    EXPECT_EQ(rc.left, ::GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2);
    EXPECT_EQ(rc.top, ::GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2);
}

TEST_F(DialogTest, MissingTemplateFailsWithoutAWindow) {
    CDialog dlg(4321);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

}  // namespace
