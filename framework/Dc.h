// Device-context wrapper. Output goes to m_hDC; queries about the device (GetDeviceCaps)
// go to the attribute handle m_hAttribDC, which is the same handle unless a caller sets
// it apart.
#pragma once

#include "Object.h"
#include "Point.h"

class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;
class CRgn;
class CPalette;

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC();
    ~CDC() override;

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }

    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    // The object attached to the handle, or a temporary one valid until the current
    // message returns to the message loop.
    static CDC* FromHandle(HDC hDC);
    static void DeleteTempMap();

    // Selection returns the object that was selected before (possibly a temporary one).
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette();
    // A null region removes the clip region.
    int SelectClipRgn(CRgn* pRgn);

    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF SetBkColor(COLORREF crColor);
    int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int GetDeviceCaps(int nIndex) const;
    // The density the drawing is laid out for, which LOGPIXELSX and LOGPIXELSY then
    // answer; 0 leaves them to the device. A window's contexts are laid out for the
    // standard density: a denser screen enlarges them by whole pixels, or not at all.
    void SetLayoutDpi(int nDpi) { m_nLayoutDpi = nDpi; }

private:
    HGDIOBJ SelectHandle(const CGdiObject* pObject);

    int m_nLayoutDpi = 0;
};
