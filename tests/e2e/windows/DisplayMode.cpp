// Gives one display a mode and a place through the system's display settings, as the
// display control panel does: a monitor switched on, moved or set to another size. The
// system then tells every top-level window of the new layout.
//
//   display-mode.exe DEVICE WIDTH HEIGHT X Y     (DEVICE as \\.\DISPLAY2)
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: display-mode DEVICE WIDTH HEIGHT X Y\n");
        return 2;
    }
    DEVMODEA mode{};
    mode.dmSize = sizeof(mode);
    mode.dmPelsWidth = static_cast<DWORD>(std::atoi(argv[2]));
    mode.dmPelsHeight = static_cast<DWORD>(std::atoi(argv[3]));
    mode.dmPosition.x = std::atoi(argv[4]);
    mode.dmPosition.y = std::atoi(argv[5]);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_POSITION;
    // Stored first and applied together, as a change of several displays would be.
    const LONG stored =
        ChangeDisplaySettingsExA(argv[1], &mode, nullptr, CDS_UPDATEREGISTRY | CDS_NORESET, nullptr);
    if (stored != DISP_CHANGE_SUCCESSFUL) {
        std::fprintf(stderr, "%s refused %sx%s at %s,%s: %ld\n", argv[1], argv[2], argv[3], argv[4], argv[5],
                     stored);
        return 1;
    }
    const LONG applied = ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, 0, nullptr);
    if (applied != DISP_CHANGE_SUCCESSFUL) {
        std::fprintf(stderr, "the new layout was not applied: %ld\n", applied);
        return 1;
    }
    return 0;
}
