// Drawing-object and device-context wrappers: ownership of handles, selection returning
// the previous object, and temporary wrappers that release nothing.
#include "Afx.h"

#include <gtest/gtest.h>

namespace {

// GetObjectType gives 0 for a handle that names no GDI object, so a deleted handle reads as not
// live.
bool IsLiveObject(HGDIOBJ hObject) {
    return ::GetObjectType(hObject) != 0;
}

TEST(GdiWrapperTest, WrapperDeletesItsHandleWhenDestroyedButNotAfterDetach) {
    HGDIOBJ hOwned = nullptr;
    HGDIOBJ hDetached = nullptr;
    {
        CPen owned;
        ASSERT_TRUE(owned.CreatePen(PS_SOLID, 1, RGB(0, 255, 0)));
        hOwned = owned.m_hObject;
        CBrush detached;
        ASSERT_TRUE(detached.CreateSolidBrush(RGB(255, 0, 0)));
        // Detach hands the handle to the caller and clears m_hObject, so the destructor finds
        // nothing to delete and the test deletes the brush itself afterwards.
        hDetached = detached.Detach();
        EXPECT_EQ(detached.m_hObject, nullptr);
    }
    EXPECT_FALSE(IsLiveObject(hOwned));
    EXPECT_TRUE(IsLiveObject(hDetached));
    ::DeleteObject(hDetached);
}

TEST(GdiWrapperTest, AttachRefusesANullHandleAndASecondHandle) {
    CBrush brush;
    EXPECT_FALSE(brush.Attach(nullptr));
    ASSERT_TRUE(brush.CreateSolidBrush(RGB(1, 2, 3)));
    HBRUSH hOther = ::CreateSolidBrush(RGB(4, 5, 6));
    // A wrapper that already holds a handle refuses another; hOther stays the caller's and is
    // deleted by hand.
    EXPECT_FALSE(brush.Attach(hOther));
    ::DeleteObject(hOther);
    EXPECT_TRUE(brush.DeleteObject());
    // The first DeleteObject released the handle and cleared the wrapper, so a second call reports
    // failure.
    EXPECT_FALSE(brush.DeleteObject()) << "nothing left to delete";
}

TEST(GdiWrapperTest, SelectionReturnsThePreviousObject) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CPen green;
    CPen black;
    ASSERT_TRUE(green.CreatePen(PS_SOLID, 1, RGB(0, 255, 0)));
    ASSERT_TRUE(black.CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));

    // A new memory DC's stock pen has no wrapper of its own, so the previous object comes back as
    // a temporary wrapper.
    CPen* pDefault = dc.SelectObject(&green);
    ASSERT_NE(pDefault, nullptr);
    EXPECT_EQ(pDefault->m_hObject, ::GetStockObject(BLACK_PEN)) << "a new DC starts with the black stock pen";
    EXPECT_EQ(dc.SelectObject(&black), &green) << "an attached handle gives back its own wrapper";
    // Putting the default back leaves neither created pen selected when their wrappers, declared
    // after dc, are destroyed before it.
    EXPECT_EQ(dc.SelectObject(pDefault), &black);

    // Freeing the temporary wrappers must leave the stock pen they wrapped alive.
    AfxDeleteTempObjects();
    EXPECT_TRUE(IsLiveObject(::GetStockObject(BLACK_PEN))) << "a temporary wrapper deletes nothing";
}

TEST(GdiWrapperTest, DeviceContextWrapperDeletesItsDcAndTemporaryOneDoesNot) {
    HDC hOwned = nullptr;
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        hOwned = dc.m_hDC;
        EXPECT_EQ(dc.m_hAttribDC, dc.m_hDC);
        // FromHandle finds the wrapper that already owns the handle instead of making a temporary
        // one.
        EXPECT_EQ(CDC::FromHandle(hOwned), &dc);
    }
    EXPECT_EQ(::GetObjectType(hOwned), 0u);

    HDC hForeign = ::CreateCompatibleDC(nullptr);
    // No wrapper owns hForeign, so FromHandle makes a temporary one that must not delete the DC
    // when freed.
    CDC* pTemporary = CDC::FromHandle(hForeign);
    ASSERT_NE(pTemporary, nullptr);
    EXPECT_EQ(pTemporary->m_hDC, hForeign);
    EXPECT_GT(pTemporary->GetDeviceCaps(LOGPIXELSY), 0);
    AfxDeleteTempObjects();
    EXPECT_NE(::GetObjectType(hForeign), 0u);
    ::DeleteDC(hForeign);
}

TEST(GdiWrapperTest, RegionWrapperMovesAndMeasuresItsRegion) {
    CRgn rgn;
    // Moving the ellipse 10,20 to 85,95 by 5,-5 places it at 15,15 to 90,90; the expected box
    // comes from a region built there directly, so both boxes go through the same GDI computation.
    ASSERT_TRUE(rgn.CreateEllipticRgn(10, 20, 85, 95));
    rgn.OffsetRgn(5, -5);
    RECT box;
    EXPECT_NE(rgn.GetRgnBox(&box), ERROR);
    RECT expected;
    HRGN hReference = ::CreateEllipticRgn(15, 15, 90, 90);
    ::GetRgnBox(hReference, &expected);
    ::DeleteObject(hReference);
    EXPECT_EQ(box.left, expected.left);
    EXPECT_EQ(box.top, expected.top);
    EXPECT_EQ(box.right, expected.right);
    EXPECT_EQ(box.bottom, expected.bottom);
}

}  // namespace
