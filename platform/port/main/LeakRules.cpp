// What the leak checker should not report: memory that libraries the port uses keep, or
// lose, on their own. The checker calls this hook at start-up; it is built into sanitized
// programs only. The libraries have no frame pointers, so the quick unwinder sees only
// their frames: each rule names a library.
//
// - fontconfig keeps a few bytes of the configuration that FcInit parses for the life of
//   the process.
// - Xrandr loses a few bytes per query on a display without the RANDR extension (a
//   Xinerama server), both in our query and in SDL's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libXrandr.so\n";
}
