// Cursors: the arrow, and cursors from the program's resources. The port shows the
// desktop's own pointer; a cursor whose every pixel is transparent hides it.
#include "ByteReader.h"
#include "UserInternal.h"

#include <cstdio>
#include <map>

using namespace port;
using namespace port::user;

namespace {

struct CursorObject {
    bool blank = false;
};

struct CursorState {
    CursorObject arrow;
    std::map<WORD, CursorObject> loaded;                  // by group id: resources are never unloaded
    HCURSOR current = reinterpret_cast<HCURSOR>(&arrow);  // the pointer starts as the arrow
    int showCount = 0;
};

CursorState& Cursors() {
    static CursorState state;
    return state;
}

HCURSOR ToHandle(CursorObject* cursor) {
    return reinterpret_cast<HCURSOR>(cursor);
}

// A cursor image is a hot spot, then a 1-bit DIB twice the cursor's height: the XOR mask
// followed by the AND mask. It is invisible when AND is all ones and XOR all zeros.
bool ImageIsBlank(const uint8_t* bytes, size_t size) {
    if (size < 4 + 40)
        return false;
    ByteReader image(bytes, size);
    image.Skip(4);  // hot spot
    uint32_t headerSize = image.U32();
    int32_t width = image.I32();
    int32_t doubleHeight = image.I32();
    image.Skip(2);  // planes
    uint16_t bits = image.U16();
    if (headerSize < 40 || bits != 1 || width <= 0 || width > 256 || doubleHeight <= 0 || doubleHeight > 512)
        return false;
    size_t stride = ((size_t(width) + 31) / 32) * 4;
    size_t maskBytes = stride * size_t(doubleHeight / 2);
    size_t pixels = 4 + headerSize + 2 * 4;  // two colour table entries
    if (pixels + 2 * maskBytes > size)
        return false;
    const uint8_t* xorMask = bytes + pixels;
    const uint8_t* andMask = xorMask + maskBytes;
    for (size_t row = 0; row < size_t(doubleHeight / 2); ++row) {
        for (int x = 0; x < width; ++x) {
            size_t index = row * stride + size_t(x / 8);
            int bit = 7 - (x % 8);
            if (((xorMask[index] >> bit) & 1) != 0 || ((andMask[index] >> bit) & 1) == 0)
                return false;
        }
    }
    return true;
}

// A cursor group lists its images; the first one serves at any size the port shows.
bool LoadGroup(WORD groupId, CursorObject* out) {
    HRSRC group = FindResourceA(nullptr, MAKEINTRESOURCEA(groupId), RT_GROUP_CURSOR);
    if (group == nullptr)
        return false;
    ByteReader dir(LockResource(LoadResource(nullptr, group)), SizeofResource(nullptr, group));
    dir.Skip(4);  // reserved, type
    WORD imageCount = dir.U16();
    dir.Skip(12);  // the first image's size, planes, depth and byte count
    WORD imageId = dir.U16();
    if (!dir.ok() || imageCount == 0)
        return false;
    HRSRC image = FindResourceA(nullptr, MAKEINTRESOURCEA(imageId), RT_CURSOR);
    if (image == nullptr)
        return false;
    out->blank = ImageIsBlank(static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, image))),
                              SizeofResource(nullptr, image));
    return true;
}

bool CursorShown() {
    auto* cursor = reinterpret_cast<CursorObject*>(Cursors().current);
    return Cursors().showCount >= 0 && cursor != nullptr && !cursor->blank;
}

}  // namespace

namespace port::user {
void ApplyCursor(HCURSOR) {
    if (HasBackend())
        CurrentBackend().SetCursorVisible(CursorShown());
}
}  // namespace port::user

extern "C" {

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance == nullptr) {
        if (IS_INTRESOURCE(name) && reinterpret_cast<uintptr_t>(name) >= 32512 &&
            reinterpret_cast<uintptr_t>(name) <= 32651)
            return ToHandle(&Cursors().arrow);  // every system cursor looks like the desktop's pointer
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    if (!IS_INTRESOURCE(name)) {
        std::fprintf(stderr, "varno port: LoadCursorA: cursors are found by integer id only (\"%s\")\n",
                     name);
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    WORD id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    auto it = Cursors().loaded.find(id);
    if (it != Cursors().loaded.end())
        return ToHandle(&it->second);
    CursorObject cursor;
    if (!LoadGroup(id, &cursor)) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return ToHandle(&(Cursors().loaded[id] = cursor));
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    HCURSOR old = Cursors().current;
    Cursors().current = cursor;
    ApplyCursor(cursor);
    return old;
}

int WINAPI ShowCursor(BOOL show) {
    Cursors().showCount += show ? 1 : -1;
    ApplyCursor(Cursors().current);
    return Cursors().showCount;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
    if (point == nullptr)
        return FALSE;
    int x = 0, y = 0;
    CurrentBackend().CursorPosition(&x, &y);
    *point = {x, y};
    return TRUE;
}

BOOL WINAPI MessageBeep(UINT) {
    return TRUE;
}

}  // extern "C"
