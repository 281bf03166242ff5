// The picture objects of the parade and closing scenes.
#include "ShowWnd.h"

#include "Dib.h"
#include "DibPalette.h"

void CShowWnd::DeletePictureObjects() {
    delete m_pDIB;
    m_pDIB = nullptr;
    delete m_pPalette;
    m_pPalette = nullptr;
}
