// The pictures of a dialog at its screen's density. The dialog manager lays a dialog out in
// units of its font, so on a denser screen every control grows, but a picture control shows
// its bitmap pixel for pixel and would be left small in a larger gap. Each picture is
// enlarged as its controls are, by repeating pixels: in exact blocks at a whole factor. The
// font does not grow by exactly the density's factor, so a picture is held back where it
// would reach a control beside or below it.
#pragma once

#include "Win32Api.h"

#include <vector>

class DialogPictures {
public:
    DialogPictures() = default;
    ~DialogPictures();
    DialogPictures(const DialogPictures&) = delete;
    DialogPictures& operator=(const DialogPictures&) = delete;

    // Enlarges every picture control's bitmap by the dialog's density over the standard one.
    void Enlarge(HWND hDlg);
    // Gives each control its own bitmap back and deletes the enlarged ones; before the
    // controls go.
    void Restore();

private:
    struct Picture {
        HWND hControl;
        HBITMAP hOriginal;
        HBITMAP hEnlarged;
    };

    static SIZE EnlargedSize(HWND hDlg, HWND hControl, SIZE original, UINT nDpi);
    static HBITMAP Enlarged(HBITMAP hOriginal, SIZE original, SIZE enlarged);

    std::vector<Picture> m_pictures;
};
