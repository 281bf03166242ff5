// Bitmap files: loading (info or core header) from any file position, saving, the named-file
// forms with their dialogs, and archives.
#include "Dib.h"

#include "Archive.h"
#include "ByteOrder.h"
#include "DibLayout.h"
#include "File.h"
#include "FileDialog.h"
#include "ImageBlocks.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr DWORD kFileHeaderBytes = 14;
constexpr DWORD kSavedOffBits = kFileHeaderBytes + CDIB::kHeaderBlockBytes;
// The furthest offset a seek from the beginning can name: LONG is 32 bits on Windows and
// in our port alike, whatever the C type long is.
constexpr uint64_t kMaxSeekOffset = std::numeric_limits<LONG>::max();
constexpr LPCSTR kFileFilter = "Image files (*.DIB, *.BMP)|*.DIB;*.BMP|All files (*.*)|*.*||";

struct FileHeader {
    WORD bfType = 0;
    DWORD bfSize = 0;
    DWORD bfOffBits = 0;
};

bool ReadExactly(CFile& file, void* pBuffer, UINT nCount) {
    return file.Read(pBuffer, nCount) == nCount;
}

bool ReadFileHeader(CFile& file, FileHeader* pHeader) {
    BYTE bytes[kFileHeaderBytes];
    if (!ReadExactly(file, bytes, sizeof(bytes))) {
        return false;
    }
    pHeader->bfType = byte_order::LoadU16(bytes);
    pHeader->bfSize = byte_order::LoadU32(bytes + 2);
    pHeader->bfOffBits = byte_order::LoadU32(bytes + 10);
    return pHeader->bfType == kBitmapSignature;
}

BITMAPINFOHEADER InfoFromCore(const BITMAPCOREHEADER& core) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = core.bcWidth;
    header.biHeight = core.bcHeight;
    header.biPlanes = core.bcPlanes;
    header.biBitCount = core.bcBitCount;
    return header;
}

// The header that follows the file header: an info header, or a core header converted to
// one. Only as many bytes as the header has are read, so that the smallest core-header
// files, shorter than a file header and an info header together, load too.
bool ReadInfoHeader(CFile& file, BITMAPINFOHEADER* pHeader, bool* pbCore) {
    BYTE bytes[sizeof(BITMAPINFOHEADER)];
    if (!ReadExactly(file, bytes, sizeof(DWORD))) {
        return false;
    }
    const DWORD dwSize = byte_order::LoadU32(bytes);
    *pbCore = dwSize == sizeof(BITMAPCOREHEADER);
    if (!*pbCore && dwSize != sizeof(BITMAPINFOHEADER)) {
        return false;
    }
    if (!ReadExactly(file, bytes + sizeof(DWORD), dwSize - sizeof(DWORD))) {
        return false;
    }
    if (*pbCore) {
        BITMAPCOREHEADER core;
        std::memcpy(&core, bytes, sizeof(core));
        *pHeader = InfoFromCore(core);
    } else {
        std::memcpy(pHeader, bytes, sizeof(*pHeader));
    }
    return true;
}

bool ReadColorTable(CFile& file, bool bCore, int nColors, RGBQUAD* pColors) {
    if (!bCore) {
        return ReadExactly(file, pColors, static_cast<UINT>(nColors) * sizeof(RGBQUAD));
    }
    for (int i = 0; i < nColors; ++i) {
        RGBTRIPLE triple;
        if (!ReadExactly(file, &triple, sizeof(triple))) {
            return false;
        }
        pColors[i] = RGBQUAD{triple.rgbtBlue, triple.rgbtGreen, triple.rgbtRed, 0};
    }
    return true;
}

// The file states its pixel area as bfSize - bfOffBits. It must hold every row, and the
// file must really hold that much from bfOffBits on; offsets must stay seekable.
bool PixelAreaIsWhole(const CFile& file, DWORD dwStart, const FileHeader& fileHeader,
                      const DibLayout& layout) {
    if (fileHeader.bfSize < fileHeader.bfOffBits) {
        return false;
    }
    const uint64_t nDeclared = fileHeader.bfSize - fileHeader.bfOffBits;
    const uint64_t nEnd = uint64_t{dwStart} + fileHeader.bfOffBits + nDeclared;
    return nDeclared >= layout.ImageBytes() && nEnd <= kMaxSeekOffset && nEnd <= file.GetLength();
}

}  // namespace

BOOL CDIB::Load(CFile* pFile) {
    if (pFile == nullptr) {
        return FALSE;
    }
    try {
        return LoadFromFile(*pFile);
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
}

BOOL CDIB::LoadFromFile(CFile& file) {
    const DWORD dwStart = file.GetPosition();
    if (dwStart > kMaxSeekOffset - kSavedOffBits) {
        return FALSE;  // offsets from here on could not be sought
    }
    FileHeader fileHeader;
    BITMAPINFOHEADER header;
    bool bCore = false;
    if (!ReadFileHeader(file, &fileHeader) || !ReadInfoHeader(file, &header, &bCore)) {
        return FALSE;
    }
    const std::optional<DibLayout> layout = DibLayout::FromHeader(header);
    if (!layout || !PixelAreaIsWhole(file, dwStart, fileHeader, *layout)) {
        return FALSE;
    }
    std::optional<ImageBlocks> blocks = AllocateImageBlocks(header, *layout);
    if (!blocks || !ReadColorTable(file, bCore, layout->ColorCount(), blocks->pBMI->bmiColors)) {
        return FALSE;
    }
    file.Seek(static_cast<LONG>(dwStart + fileHeader.bfOffBits), CFile::begin);
    if (!ReadExactly(file, blocks->pBits.get(), static_cast<UINT>(layout->ImageBytes()))) {
        return FALSE;
    }
    // Leave the file where the stated pixel area ends, as an archive that holds this
    // bitmap among other data expects.
    file.Seek(static_cast<LONG>(dwStart + fileHeader.bfSize), CFile::begin);
    InstallImage(std::move(*blocks));
    return TRUE;
}

BOOL CDIB::Load(LPCSTR lpszFileName) {
    std::string strPath = lpszFileName != nullptr ? lpszFileName : "";
    if (strPath.empty()) {
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFileFilter);
        if (dialog.DoModal() != IDOK) {
            return FALSE;
        }
        strPath = dialog.GetPathName();
    }
    CFile file;
    if (!file.Open(strPath.c_str(), CFile::modeRead | CFile::shareDenyWrite)) {
        return FALSE;
    }
    const BOOL bLoaded = Load(&file);
    file.Abort();
    return bLoaded;
}

BOOL CDIB::Save(CFile* pFile) {
    if (pFile == nullptr || m_pBMI == nullptr || m_pBits == nullptr) {
        return FALSE;
    }
    try {
        return SaveToFile(*pFile);
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
}

BOOL CDIB::SaveToFile(CFile& file) {
    const DWORD dwImageBytes = static_cast<DWORD>(GetStorageWidth()) * static_cast<DWORD>(GetHeight());
    BYTE fileHeader[kFileHeaderBytes] = {'B', 'M'};
    const DWORD dwFileSize = dwImageBytes + kSavedOffBits;
    byte_order::StoreU32(fileHeader + 2, dwFileSize);
    byte_order::StoreU32(fileHeader + 10, kSavedOffBits);
    file.Write(fileHeader, sizeof(fileHeader));
    file.Write(m_pBMI, kHeaderBlockBytes);
    file.Write(m_pBits, dwImageBytes);
    return TRUE;
}

BOOL CDIB::Save(LPCSTR lpszFileName) {
    std::string strPath = lpszFileName != nullptr ? lpszFileName : "";
    if (strPath.empty()) {
        CFileDialog dialog(FALSE, nullptr, nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kFileFilter);
        if (dialog.DoModal() != IDOK) {
            return FALSE;
        }
        strPath = dialog.GetPathName();
    }
    CFile file;
    if (!file.Open(strPath.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive)) {
        AfxMessageBox("Failed to open file", MB_OK);
        return FALSE;
    }
    BOOL bSaved = Save(&file);
    try {
        file.Close();
    } catch (CFileException* e) {
        // Written data the system could not finish storing is a failed save too.
        e->Delete();
        bSaved = FALSE;
    }
    if (!bSaved) {
        AfxMessageBox("Failed to save file", MB_OK);
    }
    return bSaved;
}

void CDIB::Serialize(CArchive& ar) {
    ar.Flush();
    if (ar.IsLoading()) {
        Load(ar.GetFile());
    } else {
        Save(ar.GetFile());
    }
}
