// GetOpenFileNameA and GetSaveFileNameA: the desktop's chooser as a child process where
// there is one, or the port's own dialog with a path field.
#include "ChooserCommand.h"
#include "ChooserProcess.h"
#include "FileRequest.h"
#include "FileResult.h"
#include "PathDialog.h"

#include <cstddef>
#include <cstdio>

namespace port::commdlg {
namespace {

bool Valid(const OPENFILENAMEA* ofn) {
    return ofn != nullptr && ofn->lStructSize >= offsetof(OPENFILENAMEA, pvReserved) &&
           ofn->lpstrFile != nullptr && ofn->nMaxFile != 0;
}

std::optional<std::string> AskDesktopChooser(const std::string& program, const FileRequest& request,
                                             bool* failed) {
    ChooserAnswer answer = RunDesktopChooser(DesktopChooserCommand(program, request));
    *failed = answer.outcome == ChooserAnswer::Failed;
    if (answer.outcome != ChooserAnswer::Chosen)
        return std::nullopt;
    return answer.path;
}

// The chosen path; nullopt when the user cancelled. A chooser that breaks down (rather than
// being cancelled) leaves the question to the port's own dialog.
std::optional<std::string> AskForPath(const FileRequest& request, HWND owner, const char* call) {
    if (std::optional<std::string> chooser = FindDesktopChooser()) {
        bool failed = true;
        std::optional<std::string> chosen = AskDesktopChooser(*chooser, request, &failed);
        if (!failed)
            return chosen;
        std::fprintf(stderr, "varno port: %s: %s did not answer; asking in the port's own dialog\n", call,
                     chooser->c_str());
    }
    return RunBuiltinFileDialog(request, owner);
}

BOOL RunFileDialog(LPOPENFILENAMEA ofn, bool save, const char* call) {
    if (!Valid(ofn)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const FileRequest request = DescribeRequest(*ofn, save);
    const std::optional<std::string> chosen = AskForPath(request, ofn->hwndOwner, call);
    if (!chosen)
        return FALSE;
    return StoreResult(*ofn, WithDefaultExtension(*chosen, request), call);
}

}  // namespace
}  // namespace port::commdlg

extern "C" {

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA ofn) {
    return port::commdlg::RunFileDialog(ofn, false, "GetOpenFileNameA");
}

BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA ofn) {
    return port::commdlg::RunFileDialog(ofn, true, "GetSaveFileNameA");
}

}  // extern "C"
