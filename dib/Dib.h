// One device-independent bitmap in memory: a 40-byte info header followed by a colour
// table of 256 slots (one block, handed as is to StretchDIBits and written as is by Save),
// and the pixel rows, bottom row first, each padded to a multiple of 4 bytes.
//
// Images come from Create, from "DIB" resources, from bitmap files (info or core headers)
// and from archives. Files and resources are untrusted: a load that does not describe a
// whole, sound image fails and leaves the image held before untouched.
#pragma once

#include "Afx.h"

class CArchive;
class CFile;
struct ImageBlocks;

class CDIB : public CObject {
    DECLARE_SERIAL(CDIB)
public:
    // A 16 x 16 8-bit image, grey-ramp colour table, all pixels 0.
    CDIB();
    ~CDIB() override;

    // Stores or loads the image as a complete bitmap file at the archive's position.
    void Serialize(CArchive& ar) override;

    virtual BOOL LoadFromResource(UINT nID);
    // Reads a bitmap file that starts at the file's current position.
    virtual BOOL Load(CFile* pFile);
    // With a null or empty name, asks for one with the open dialog.
    virtual BOOL Load(LPCSTR lpszFileName);
    // Writes a complete bitmap file at the file's current position.
    virtual BOOL Save(CFile* pFile);
    // With a null or empty name, asks for one with the save dialog; failures are told in
    // a message box.
    virtual BOOL Save(LPCSTR lpszFileName);
    // The whole image at natural size with its top-left corner at (x, y).
    virtual int Draw(HDC hDC, int x, int y);
    virtual int Draw(CDC* pDC, int x, int y);
    virtual int GetWidth();
    // Bytes per stored row.
    virtual int GetStorageWidth();
    virtual int GetHeight();
    // Rewrites a 4-, 8- or 24-bit image to use the palette's colours.
    virtual BOOL MapColorsToPalette(HPALETTE hPal);
    virtual BOOL MapColorsToPalette(CPalette* pPal);
    virtual void GetRect(LPRECT lpRect);

    // Pixel copies between 8-bit images, one byte per pixel. A transparent index of -1
    // copies every pixel; any other value leaves out the pixels equal to its low byte.
    // Both rectangles are clipped to their images, keeping the pixels that correspond.
    virtual void CopyBits(CDIB* pDestDIB, int xDest, int yDest, int nWidth, int nHeight, int xSrc, int ySrc,
                          int nTransparent);
    // Nearest-pixel scaling; an exact doubling in both directions is left to DoubleBits.
    virtual void StretchBits(CDIB* pDestDIB, int xDest, int yDest, int nWidthDest, int nHeightDest, int xSrc,
                             int ySrc, int nWidthSrc, int nHeightSrc, int nTransparent);
    // Every source pixel becomes a 2 x 2 block.
    virtual void DoubleBits(CDIB* pDestDIB, int xDest, int yDest, int xSrc, int ySrc, int nWidthSrc,
                            int nHeightSrc, int nTransparent);

    // An 8-bit image of the given size with the palette's colours (the first 256 of a
    // larger palette) over a grey ramp, all pixels 0. FALSE for a size of 0 or less, or
    // too large to address; the image held before then stays.
    BOOL Create(int nWidth, int nHeight, HPALETTE hPal = nullptr);
    BOOL Create(int nWidth, int nHeight, CPalette* pPal);

    int GetNumColors();
    // The byte that holds pixel (x, y), y = 0 at the top; null outside the image.
    BYTE* GetPixelAddress(int x, int y);

    // About a header block that begins with an info header or a 12-byte core header.
    static BOOL IsWinDIB(const BITMAPINFOHEADER* pBIH);
    static int NumDIBColorEntries(const BITMAPINFO* pBmpInfo);

    // The header block: the info header and all 256 table slots.
    static constexpr size_t kHeaderBlockBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);

    BITMAPINFO* m_pBMI;
    BYTE* m_pBits;
    BOOL m_bMyBits;

private:
    void FreeImage();
    // Frees the image held and takes the new blocks.
    void InstallImage(ImageBlocks&& blocks);
    BOOL LoadFromFile(CFile& file);
    BOOL SaveToFile(CFile& file);
    // Whether this image and pDest both hold 8-bit images, the only kind the blits copy.
    bool CanBlitTo(const CDIB* pDest) const;
    BYTE* RowAddress(int y) const;
};
