/*
 * Implements the host API on top of the port's private parts. It installs a backend (the default
 * choice, X11 by itself, or a headless screen) and passes canvas, clock and setting calls on to
 * the port. Calls that only make sense headless go through Headless, which ends the process when
 * another backend is current. Each observer wraps the host's function in a lambda that turns
 * ResourceKey names into numeric ids. An empty function clears the port's observer instead.
 */
#include "PortHost.h"

#include "X11SoundToken.h"

#include "backends/headless/HeadlessBackend.h"
#include "backends/x11/X11Backend.h"
#include "kernel/ModuleResources.h"
#include "mm/AudioOutput.h"
#include "mm/SilentAudioSink.h"
#include "mm/SoundEvents.h"
#include "reg/SettingOverrides.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace port::host {
namespace {

// The native id becomes a handle by reinterpreting its bits. NativeIdOf undoes this, so
// CreateCanvas and ReadCanvas agree on the same id.
HWND HandleOf(uint64_t nativeId) {
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(nativeId));
}

uint64_t NativeIdOf(HWND hwnd) {
    return reinterpret_cast<uintptr_t>(hwnd);
}

// The headless screen, for the calls that make sense only there. Asking for them on the
// desktop is a fault of the host, not something to carry on from.
HeadlessBackend& Headless(const char* call) {
    // A null result is taken as the installed backend not being headless.
    HeadlessBackend* headless = CurrentHeadless();
    if (headless == nullptr) {
        std::fprintf(stderr, "varno: %s needs the headless screen\n", call);
        std::abort();
    }
    return *headless;
}

// Keys named by a string have no number, so they report -1, the value the header gives for that
// case.
int IdOf(const ResourceKey& key) {
    return key.isId ? key.id : -1;
}

}  // namespace

// On failure nothing is installed and the caller gets false. On success, ownership of the backend
// passes to InstallBackend.
bool UseDefaultBackend() {
    auto backend = CreateBackend("");
    if (!backend)
        return false;
    InstallBackend(std::move(backend));
    return true;
}

bool UseX11Desktop() {
    std::string error;
    auto backend = x11::X11Backend::Create(&error);
    // The reason comes back through error and is printed with the usual prefix. This call then
    // installs nothing.
    if (!backend) {
        std::fprintf(stderr, "varno: %s\n", error.c_str());
        return false;
    }
    InstallBackend(std::move(backend));
    return true;
}

void UseHeadlessScreen(const HeadlessScreen& screen) {
    HeadlessBackend::Options options;
    options.screenWidth = screen.width;
    options.screenHeight = screen.height;
    options.startMs = screen.startMs;
    options.advanceWhileWaiting = false;
    InstallBackend(std::make_unique<HeadlessBackend>(options));
}

void SetVirtualTime(uint32_t ms) {
    Headless("SetVirtualTime").SetNow(ms);
}

HWND AdoptForeignWindow(uint64_t nativeId) {
    const HWND hwnd = HandleOf(nativeId);
    // Yields null for id 0, and for any id that IsWindow does not recognise.
    return nativeId != 0 && ::IsWindow(hwnd) ? hwnd : nullptr;
}

uint64_t X11RootWindow() {
    ::Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 0;
    const uint64_t root = DefaultRootWindow(display);
    XCloseDisplay(display);
    return root;
}

HWND CreateCanvas(int width, int height) {
    return HandleOf(Headless("CreateCanvas").CreateForeignWindow(width, height));
}

CanvasPixels ReadCanvas(HWND canvas) {
    Surface* surface = Headless("ReadCanvas").ForeignSurface(NativeIdOf(canvas));
    // An unknown canvas gives the default CanvasPixels: null pixels and zero sizes.
    if (surface == nullptr)
        return {};
    return {surface->Pixels(), surface->Width(), surface->Height(), surface->Stride()};
}

void OverrideSettingNumber(const std::string& keyPath, const std::string& name, uint32_t value) {
    SettingsValue setting;
    // The number is wrapped as a Dword SettingsValue before the general override takes it.
    setting.type = SettingsValue::Type::Dword;
    setting.dword = value;
    OverrideSetting(keyPath, name, setting);
}

void UseAudioSink(AudioSink sink) {
    // Only Silent installs a sink of its own. Any other value passes null.
    if (sink == AudioSink::Silent)
        mm::AudioOutput::UseSink(std::make_unique<mm::SilentAudioSink>());
    else
        mm::AudioOutput::UseSink(nullptr);
}

bool ClaimDisplaySound() {
    // There is one token per process, built on the first call and kept until exit, so a claim once
    // held stays held. After a failed Take, a later call tries again.
    static X11SoundToken token;
    return token.Take();
}

void ObserveResourceLookups(std::function<void(const std::string& type, int id)> observer) {
    if (!observer) {
        SetResourceLookupObserver(nullptr);
        return;
    }
    // The port's observer also receives a bool that the host API does not pass on, so the lambda
    // drops it.
    SetResourceLookupObserver([observer = std::move(observer)](const std::string& type,
                                                               const ResourceKey& name,
                                                               bool) { observer(type, IdOf(name)); });
}

void ObserveSounds(std::function<void(const SoundRequest&)> observer) {
    if (!observer) {
        SetSoundObserver(nullptr);
        return;
    }
    SetSoundObserver([observer = std::move(observer)](const port::SoundRequest& request) {
        SoundRequest seen;
        // A null clip means a stop, and clipId stays -1. clipId also stays -1 when
        // IdentifyResource cannot name the clip, or names it by a string. The type it looks up is
        // not passed on.
        seen.stop = request.clip == nullptr;
        seen.loop = request.loop;
        ResourceKey type, name;
        if (!seen.stop && IdentifyResource(request.clip, &type, &name))
            seen.clipId = IdOf(name);
        observer(seen);
    });
}

}  // namespace port::host
