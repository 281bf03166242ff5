/*
 * Wraps a device context handle and keeps a map from handles to CDC objects. Attach and Detach add
 * and remove the permanent entry, and FromHandle finds that entry or makes a temporary object that
 * DeleteTempMap frees. Each selection call passes a handle to the system and wraps the previous
 * object's handle through the matching FromHandle, so the result may be temporary. Output goes to
 * m_hDC and device queries go to m_hAttribDC, except that GetDeviceCaps can answer a set layout
 * density instead.
 */
#include "Dc.h"

#include "Bitmap.h"
#include "Brush.h"
#include "Font.h"
#include "HandleMap.h"
#include "Palette.h"
#include "Pen.h"
#include "Rgn.h"

namespace {

// Lets the generic handle map read and set a CDC's handle. Setting or forgetting the handle keeps
// both handles equal.
struct DcHandleTraits {
    static HDC GetHandle(const CDC& dc) { return dc.m_hDC; }
    static void SetHandle(CDC& dc, HDC hDC) { dc.m_hDC = dc.m_hAttribDC = hDC; }
    static void ForgetHandle(CDC& dc) { dc.m_hDC = dc.m_hAttribDC = nullptr; }
};

using DcMap = CHandleMap<CDC, HDC, DcHandleTraits>;

DcMap& GetDcMap() {
    static DcMap map;
    return map;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDC, CObject)

CDC::CDC() = default;

CDC::~CDC() {
    DeleteDC();
}

BOOL CDC::Attach(HDC hDC) {
    // An object holds at most one context: attaching fails on an object that already has a handle,
    // and it fails on a null handle.
    if (hDC == nullptr || m_hDC != nullptr) {
        return FALSE;
    }
    GetDcMap().SetPermanent(hDC, this);
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    HDC hDC = m_hDC;
    if (hDC != nullptr) {
        GetDcMap().RemovePermanent(hDC, this);
    }
    m_hDC = m_hAttribDC = nullptr;
    return hDC;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    return Attach(::CreateCompatibleDC(pDC != nullptr ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC() {
    if (m_hDC == nullptr) {
        return FALSE;
    }
    // Detach clears the map entry and both handles before the system deletes the context; the
    // result is the system's.
    return ::DeleteDC(Detach());
}

CDC* CDC::FromHandle(HDC hDC) {
    return GetDcMap().FromHandle<CDC>(hDC);
}

void CDC::DeleteTempMap() {
    GetDcMap().DeleteTemporaries();
}

HGDIOBJ CDC::SelectHandle(const CGdiObject* pObject) {
    // A null object selects a null handle.
    return ::SelectObject(m_hDC, pObject != nullptr ? pObject->m_hObject : nullptr);
}

CPen* CDC::SelectObject(CPen* pPen) {
    return CPen::FromHandle(static_cast<HPEN>(SelectHandle(pPen)));
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    return CBrush::FromHandle(static_cast<HBRUSH>(SelectHandle(pBrush)));
}

CFont* CDC::SelectObject(CFont* pFont) {
    return CFont::FromHandle(static_cast<HFONT>(SelectHandle(pFont)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return CBitmap::FromHandle(static_cast<HBITMAP>(SelectHandle(pBitmap)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return CGdiObject::FromHandle(SelectHandle(pObject));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
    return ::SelectObject(m_hDC, hObject);
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    HPALETTE hPalette = pPalette != nullptr ? static_cast<HPALETTE>(pPalette->m_hObject) : nullptr;
    return CPalette::FromHandle(::SelectPalette(m_hDC, hPalette, bForceBackground));
}

UINT CDC::RealizePalette() {
    return ::RealizePalette(m_hDC);
}

int CDC::SelectClipRgn(CRgn* pRgn) {
    return ::SelectClipRgn(m_hDC, pRgn != nullptr ? static_cast<HRGN>(pRgn->m_hObject) : nullptr);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT previous = {0, 0};
    ::MoveToEx(m_hDC, x, y, &previous);
    return CPoint(previous);
}

BOOL CDC::LineTo(int x, int y) {
    return ::LineTo(m_hDC, x, y);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FillRect(m_hDC, lpRect, pBrush != nullptr ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != nullptr ? pSrcDC->m_hDC : nullptr, xSrc, ySrc,
                    dwRop);
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return ::SetTextColor(m_hDC, crColor);
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    return ::SetBkColor(m_hDC, crColor);
}

int CDC::DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::GetDeviceCaps(int nIndex) const {
    // With a layout density set, for example 96, LOGPIXELSX and LOGPIXELSY answer 96 whatever the
    // device. Every other index goes to the attribute context.
    if (m_nLayoutDpi != 0 && (nIndex == LOGPIXELSX || nIndex == LOGPIXELSY)) {
        return m_nLayoutDpi;
    }
    return ::GetDeviceCaps(m_hAttribDC, nIndex);
}
