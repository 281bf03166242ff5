// What a program of ours needs from the port beyond the Win32 calls: the host API.
//
// The tools (the recorder, the XScreenSaver entry) are framework applications like the
// saver, and they call the Win32 subset like it. This header is the only other thing of the
// port they see; the port's backends, audio sinks and settings store stay private to it.
//
//   backend   which display the windows go to: the desktop, or a headless screen whose
//             clock moves only when the host says so
//   windows   another program's window to draw into (adopted by its native id), or on the
//             headless screen a canvas that stands in for one, whose pixels can be read
//   settings  values of the per-user settings store given for one run, in memory
//   audio     where the clips go: the sound device, or nowhere
//   observing which resources the program looks up and which clips it starts and stops
//
// Call the backend choice before the first window call; without one the port chooses as
// for the saver (VARNO_BACKEND, then the desktop).
#pragma once

#include "Win32Api.h"

#include <cstdint>
#include <functional>
#include <string>

namespace port::host {

// --- backend ---

// The default choice: VARNO_BACKEND if set, else the desktop. False, after saying why on
// standard error, when no backend can be started.
bool UseDefaultBackend();
// The desktop through X11 whatever else is on offer, for hosts that name X windows by id.
bool UseX11Desktop();

struct HeadlessScreen {
    int width = 640;
    int height = 480;
    uint32_t startMs = 1000;
};
// A screen in memory. Its clock stands still until SetVirtualTime moves it: waiting for a
// message does not advance it, so the host decides exactly when every timer is due.
void UseHeadlessScreen(const HeadlessScreen& screen);
// Sets the headless clock (GetTickCount) to `ms`. Only on the headless screen.
void SetVirtualTime(uint32_t ms);

// --- windows of other programs ---

// The handle of another program's window, named by its native id (an X window id on the
// desktop); null when there is no such window.
HWND AdoptForeignWindow(uint64_t nativeId);
// The root window of the default X screen, or 0 when the display cannot be opened.
uint64_t X11RootWindow();

// On the headless screen: a window of "another program" to draw into, as a preview is.
HWND CreateCanvas(int width, int height);
struct CanvasPixels {
    const uint32_t* pixels = nullptr;  // 0xXXRRGGBB (the top byte means nothing), row after row
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes from one row to the next
};
// What the canvas shows now. Valid until the next message is dispatched.
CanvasPixels ReadCanvas(HWND canvas);

// --- settings ---

// Gives the per-user value `name` of the key HKEY_CURRENT_USER\<keyPath> the number `value`
// for the rest of the run: the program reads it as if it were stored, while the user's own
// settings are neither read for it nor changed. Key and value names match without regard to
// case, as the registry's do.
void OverrideSettingNumber(const std::string& keyPath, const std::string& name, uint32_t value);

// --- audio ---

enum class AudioSink {
    Device,  // the sound device (the default)
    Silent,  // no device is opened; clips play to nobody
};
// Takes effect at the next clip; a clip playing now stops.
void UseAudioSink(AudioSink sink);
// Claims the one sound of the X display, for hosts that run an instance per monitor: true
// for the first instance to ask (every time it asks), false for the others and when the
// display cannot be reached. The claim ends with the process.
bool ClaimDisplaySound();

// --- observing ---

// Every lookup of a resource of a named type ("DIB", "WAVE"): its type and id (-1 when it
// is named by a string). Null stops observing.
void ObserveResourceLookups(std::function<void(const std::string& type, int id)> observer);

struct SoundRequest {
    bool stop = false;  // everything stops; no clip
    int clipId = -1;    // the clip's resource id; -1 for one that is not a resource
    bool loop = false;
};
// Every clip started and every stop. Null stops observing.
void ObserveSounds(std::function<void(const SoundRequest&)> observer);

}  // namespace port::host
