/*
 * Enlarges the bitmaps of a dialog's picture controls on screens denser than the standard one, and
 * puts the original bitmaps back later. Enlarge picks each static control that shows a bitmap and
 * sizes it with EnlargedSize. It then makes a stretched copy with Enlarged, hands the copy to the
 * control and records the control, the original and the copy. Restore must run while the controls
 * still exist, so that they get their originals back; it deletes the copies and empties the list,
 * and the destructor deletes any copies still listed.
 */
#include "DialogPictures.h"

#include "WindowDensity.h"

#include <algorithm>

namespace {

// A picture control's bitmap, or null for any other control: only statics answer.
HBITMAP PictureOf(HWND hControl) {
    if ((::GetWindowLongA(hControl, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP) {
        return nullptr;
    }
    return reinterpret_cast<HBITMAP>(::SendMessageA(hControl, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

RECT RectInDialog(HWND hDlg, HWND hControl) {
    RECT rc;
    ::GetWindowRect(hControl, &rc);
    ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

bool Overlap(LONG nStart1, LONG nEnd1, LONG nStart2, LONG nEnd2) {
    // The ranges are half-open, so ranges that only touch, like 0..10 and 10..20, do not overlap.
    return nStart1 < nEnd2 && nStart2 < nEnd1;
}

}  // namespace

DialogPictures::~DialogPictures() {
    for (const Picture& picture : m_pictures) {
        ::DeleteObject(picture.hEnlarged);
    }
}

void DialogPictures::Enlarge(HWND hDlg) {
    const UINT nDpi = WindowDpi(hDlg);
    // At or below the standard density, nothing changes and nothing is recorded.
    if (nDpi <= static_cast<UINT>(display_scale::kStandardDpi)) {
        return;
    }
    for (HWND hControl = ::GetWindow(hDlg, GW_CHILD); hControl != nullptr;
         hControl = ::GetWindow(hControl, GW_HWNDNEXT)) {
        HBITMAP hOriginal = PictureOf(hControl);
        BITMAP bm = {};
        if (hOriginal == nullptr || ::GetObjectA(hOriginal, sizeof bm, &bm) == 0 || bm.bmWidth <= 0 ||
            bm.bmHeight <= 0) {
            continue;
        }
        const SIZE original{bm.bmWidth, bm.bmHeight};
        const SIZE enlarged = EnlargedSize(hDlg, hControl, original, nDpi);
        // A copy is made only when the picture actually grows; if the room left allows no growth,
        // the control keeps its own bitmap.
        HBITMAP hEnlarged = enlarged.cx > original.cx ? Enlarged(hOriginal, original, enlarged) : nullptr;
        if (hEnlarged == nullptr) {
            continue;
        }
        // Without SS_REALSIZECONTROL the control takes the new bitmap's size.
        ::SendMessageA(hControl, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hEnlarged));
        m_pictures.push_back(Picture{hControl, hOriginal, hEnlarged});
    }
}

void DialogPictures::Restore() {
    for (const Picture& picture : m_pictures) {
        if (::IsWindow(picture.hControl)) {
            ::SendMessageA(picture.hControl, STM_SETIMAGE, IMAGE_BITMAP,
                           reinterpret_cast<LPARAM>(picture.hOriginal));
        }
        ::DeleteObject(picture.hEnlarged);
    }
    m_pictures.clear();
}

// The density's factor, as far as the controls right of and below the picture leave room.
SIZE DialogPictures::EnlargedSize(HWND hDlg, HWND hControl, SIZE original, UINT nDpi) {
    const int nStandard = static_cast<int>(display_scale::kStandardDpi);
    // For example, at one and a half times the standard density, a 32 by 16 bitmap becomes 48 by
    // 24.
    SIZE size{::MulDiv(original.cx, static_cast<int>(nDpi), nStandard),
              ::MulDiv(original.cy, static_cast<int>(nDpi), nStandard)};
    const RECT rcPicture = RectInDialog(hDlg, hControl);
    RECT rcClient;
    ::GetClientRect(hDlg, &rcClient);
    // The room starts as the distance from the picture's top-left corner to the right and bottom
    // edges of the client area.
    LONG nRoomRight = rcClient.right - rcPicture.left;
    LONG nRoomBelow = rcClient.bottom - rcPicture.top;
    for (HWND hOther = ::GetWindow(hDlg, GW_CHILD); hOther != nullptr;
         hOther = ::GetWindow(hOther, GW_HWNDNEXT)) {
        const RECT rc = RectInDialog(hDlg, hOther);
        // The dialog itself shows only after its initialisation: ask the control alone.
        if (hOther == hControl || (::GetWindowLongA(hOther, GWL_STYLE) & WS_VISIBLE) == 0) {
            continue;
        }
        // A visible control lying wholly to the right, whose rows meet the rows of the enlarged
        // picture, limits the width to the gap up to its left side. A control below limits the
        // height in the same way.
        if (rc.left >= rcPicture.right &&
            Overlap(rc.top, rc.bottom, rcPicture.top, rcPicture.top + size.cy)) {
            nRoomRight = std::min(nRoomRight, rc.left - rcPicture.left);
        }
        if (rc.top >= rcPicture.bottom &&
            Overlap(rc.left, rc.right, rcPicture.left, rcPicture.left + size.cx)) {
            nRoomBelow = std::min(nRoomBelow, rc.top - rcPicture.top);
        }
    }
    // Shrink both sides alike, so that the picture keeps its shape.
    if (size.cx > nRoomRight || size.cy > nRoomBelow) {
        // For example, a 32 by 16 bitmap wanting 64 by 32, with 48 pixels of room to the right and
        // 40 below, gets dFit = min(1.5, 2.5) = 1.5 and so becomes 48 by 24.
        const double dFit = std::min(static_cast<double>(nRoomRight) / original.cx,
                                     static_cast<double>(nRoomBelow) / original.cy);
        size = SIZE{static_cast<LONG>(original.cx * dFit), static_cast<LONG>(original.cy * dFit)};
    }
    return size;
}

HBITMAP DialogPictures::Enlarged(HBITMAP hOriginal, SIZE original, SIZE enlarged) {
    HDC hScreen = ::GetDC(nullptr);
    // A device-dependent bitmap: the version 6 controls would take a 32-bit section's
    // unused alpha for transparency.
    HBITMAP hEnlarged = ::CreateCompatibleBitmap(hScreen, enlarged.cx, enlarged.cy);
    HDC hdcFrom = ::CreateCompatibleDC(hScreen);
    HDC hdcTo = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOldFrom = ::SelectObject(hdcFrom, hOriginal);
    HGDIOBJ hOldTo = ::SelectObject(hdcTo, hEnlarged);
    SetWholePixelStretching(hdcTo);
    ::StretchBlt(hdcTo, 0, 0, enlarged.cx, enlarged.cy, hdcFrom, 0, 0, original.cx, original.cy, SRCCOPY);
    ::SelectObject(hdcFrom, hOldFrom);
    ::SelectObject(hdcTo, hOldTo);
    ::DeleteDC(hdcFrom);
    ::DeleteDC(hdcTo);
    ::ReleaseDC(nullptr, hScreen);
    return hEnlarged;
}
