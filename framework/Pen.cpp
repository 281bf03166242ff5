/*
 * Creates pen handles owned by CPen and looks up wrappers for existing pens.
 */
#include "Pen.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::CPen() = default;
CPen::~CPen() = default;

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

CPen* CPen::FromHandle(HPEN hPen) {
    return FromHandleAs<CPen>(hPen);
}
