// The picture objects of the parade and closing scenes.
#include "ShowWnd.h"

#include "Diagnostics.h"

// Placeholder until the image classes exist: no scene creates a picture or a palette yet,
// so there is nothing to delete. The image issue replaces this with the two deletions.
void CShowWnd::DeletePictureObjects() {
    if (m_pDIB != nullptr || m_pPalette != nullptr) {
        AfxNotSupported("CShowWnd picture objects before the image classes are built");
    }
}
