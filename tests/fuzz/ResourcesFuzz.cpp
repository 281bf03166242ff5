// The module's resource block, as the resource compiler writes it, and each kind of
// resource the port serves from it: bitmaps (through the loader and the image class),
// clips, dialogs, cursors and strings.
#include "Dib.h"
#include "FuzzSupport.h"
#include "Win32Api.h"
#include "kernel/ModuleResources.h"
#include "mm/AudioOutput.h"
#include "mm/PullAudioSink.h"

#include <memory>
#include <vector>

namespace {

// Ends each dialog from WM_INITDIALOG, so DialogBoxParamA returns once the dialog is built from
// the resource; it answers TRUE for that message only.
INT_PTR CALLBACK EndAtOnce(HWND hDialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG)
        ::EndDialog(hDialog, IDOK);
    return message == WM_INITDIALOG;
}

// Copies 40 x 40 of the bitmap to (-5, 3) on a 32 x 32 canvas, running past its edges so clipping
// decides how much is copied; a bitmap the loader refuses is skipped.
void ServeBitmap(WORD id) {
    HBITMAP hBitmap = ::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
    if (hBitmap == nullptr)
        return;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    HDC hTarget = ::CreateCompatibleDC(nullptr);
    HBITMAP hCanvas = ::CreateBitmap(32, 32, 1, 32, nullptr);
    HGDIOBJ hOldCanvas = ::SelectObject(hTarget, hCanvas);
    ::BitBlt(hTarget, -5, 3, 40, 40, hDC, 0, 0, SRCCOPY);
    ::SelectObject(hTarget, hOldCanvas);
    ::DeleteObject(hCanvas);
    ::DeleteDC(hTarget);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    ::DeleteObject(hBitmap);
}

// Draws at (-2, -2) on a 32 x 32 canvas, so the image is clipped at the top and left.
void ServeDib(WORD id) {
    CDIB dib;
    if (!dib.LoadFromResource(id))
        return;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HBITMAP hCanvas = ::CreateBitmap(32, 32, 1, 32, nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hCanvas);
    dib.Draw(hDC, -2, -2);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hCanvas);
    ::DeleteDC(hDC);
}

// A pull sink stands in for the audio device while the looped clip plays, and is removed after
// PlaySoundA(nullptr) stops it; `pull` is taken before the move, since the unique_ptr is empty
// afterwards.
void ServeClip(WORD id) {
    HMODULE hModule = ::GetModuleHandleA(nullptr);
    HRSRC hInfo = ::FindResourceA(hModule, MAKEINTRESOURCEA(id), "WAVE");
    if (hInfo == nullptr)
        return;
    LPCSTR clip = static_cast<LPCSTR>(::LockResource(::LoadResource(hModule, hInfo)));
    auto sink = std::make_unique<port::mm::PullAudioSink>(port::mm::AudioFormat{});
    port::mm::PullAudioSink& pull = *sink;
    port::mm::AudioOutput::UseSink(std::move(sink));
    ::PlaySoundA(clip, nullptr, SND_ASYNC | SND_NODEFAULT | SND_MEMORY | SND_LOOP);
    pull.Pull(2000);
    ::PlaySoundA(nullptr, nullptr, 0);
    port::mm::AudioOutput::UseSink(nullptr);
}

// Messages the dialog left queued are dispatched here, so none of them is left for the next input.
void ServeDialog(WORD id) {
    ::DialogBoxParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), nullptr, EndAtOnce, 0);
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&msg);
}

// String resources come in blocks of sixteen: block n holds ids (n - 1) * 16 to n * 16 - 1, so
// block 3 holds 32 to 47; the caller skips block 0, for which (0 - 1) would wrap. The last call's
// one-byte buffer has room for the terminator only.
void ServeStrings(WORD blockId) {
    char text[300];
    const UINT first = (UINT(blockId) - 1) * 16;
    for (UINT id = first; id < first + 16; ++id)
        ::LoadStringA(::GetModuleHandleA(nullptr), id, text, sizeof text);
    ::LoadStringA(::GetModuleHandleA(nullptr), first, text, 1);
}

// Serves each listed resource by type: "DIB" and "WAVE" by name, bitmaps, dialogs, cursor groups
// and string blocks by number; any other type is listed but left alone.
void Serve(const port::ResourceKey& type, const port::ResourceKey& name) {
    if (!name.isId)
        return;  // the program names every resource by number
    if (!type.isId) {
        if (type.name == "DIB")
            ServeDib(name.id);
        else if (type.name == "WAVE")
            ServeClip(name.id);
        return;
    }
    if (type.id == uintptr_t(RT_BITMAP))
        ServeBitmap(name.id);
    else if (type.id == uintptr_t(RT_DIALOG))
        ServeDialog(name.id);
    else if (type.id == uintptr_t(RT_GROUP_CURSOR))
        ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(name.id));
    else if (type.id == uintptr_t(RT_STRING) && name.id > 0)
        ServeStrings(name.id);
}

}  // namespace

CWinApp theFuzzApp;

// Dialogs draw their text: the fonts are loaded before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOnce();
    fuzz::LoadFonts();
    return 0;
}

// The block is this input's module resources only while it is served; the reset with a null block
// runs even when registration failed, so no later lookup reaches these bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly the input's size, so that a read past the block is a read past the allocation.
    std::vector<uint8_t> block(data, data + size);
    if (port::RegisterModuleResources(block.data(), block.size()))
        for (const auto& [type, name] : port::ListModuleResources())
            Serve(type, name);
    port::RegisterModuleResources(nullptr, 0);
    return 0;
}
