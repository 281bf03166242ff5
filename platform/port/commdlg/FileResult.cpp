/*
 * Writes a chosen path into the caller's OPENFILENAMEA, or reports the size that a too-small
 * buffer would need.
 */
#include "FileResult.h"

#include "FileRequest.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace port::commdlg {
namespace {

BOOL ReportTooSmall(OPENFILENAMEA& ofn, const std::string& path, const char* call) {
    std::fprintf(stderr, "varno port: %s: a buffer of %u characters cannot hold the %zu of the chosen path\n",
                 call, unsigned(ofn.nMaxFile), path.size() + 1);
    // Win32 leaves the size needed in the first two bytes.
    if (ofn.nMaxFile >= 2) {
        // The count includes the null and is capped to fit a WORD. It is written only when the
        // buffer can hold those two bytes.
        const WORD needed = static_cast<WORD>(std::min<size_t>(path.size() + 1, 0xFFFF));
        std::memcpy(ofn.lpstrFile, &needed, sizeof(needed));
    }
    return FALSE;
}

}  // namespace

BOOL StoreResult(OPENFILENAMEA& ofn, const std::string& path, const char* call) {
    // The path needs one character more than its size, for its null.
    if (path.size() + 1 > ofn.nMaxFile)
        return ReportTooSmall(ofn, path, call);
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    const size_t nameStart = path.size() - BaseName(path).size();
    const size_t dot = path.find_last_of('.');
    ofn.nFileOffset = static_cast<WORD>(nameStart);
    // The extension offset points just after the name's last dot, or at the null when the name has
    // no dot. "/tmp/a.txt" gives offsets 5 and 7, and "/tmp.d/a" gives 7 and 8.
    ofn.nFileExtension =
        static_cast<WORD>(dot != std::string::npos && dot >= nameStart ? dot + 1 : path.size());
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0)
        lstrcpynA(ofn.lpstrFileTitle, BaseName(path).c_str(), static_cast<int>(ofn.nMaxFileTitle));
    ofn.Flags &= ~static_cast<DWORD>(OFN_READONLY);
    return TRUE;
}

}  // namespace port::commdlg
