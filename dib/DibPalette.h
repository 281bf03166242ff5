// The logical palette of an image's colour table, to be selected into a device context
// and realized before the image is drawn.
#pragma once

#include "Afx.h"

class CDIB;

class CDIBPalette : public CPalette {
public:
    CDIBPalette();
    ~CDIBPalette() override;

    // From the first GetNumColors() entries of the image's table; FALSE for an image
    // without a colour table (or claiming more than its 256 slots), and the palette held
    // before stays.
    BOOL Create(CDIB* pDIB);
    // From nCount table entries. FALSE, keeping the palette held before, for no entries
    // or a count a logical palette cannot hold; FALSE with no palette when the system
    // refuses the new one.
    BOOL Create(const RGBQUAD* pColors, int nCount);
};
