/*
 * Loads "WAVE" resources from the program's own module and plays them straight from that memory,
 * asynchronously and with no default sound in their place; looping adds SND_LOOP.
 */
#include "ShowClip.h"

namespace {

constexpr DWORD kPlayFromMemory = SND_ASYNC | SND_NODEFAULT | SND_MEMORY;

}  // namespace

HGLOBAL LoadShowClip(WORD nClipId) {
    HRSRC hInfo = ::FindResourceA(nullptr, MAKEINTRESOURCEA(nClipId), "WAVE");
    if (hInfo == nullptr) {
        return nullptr;
    }
    return ::LoadResource(nullptr, hInfo);
}

void PlayShowClip(HGLOBAL hClip, BOOL bLoop) {
    const DWORD dwFlags = bLoop ? kPlayFromMemory | SND_LOOP : kPlayFromMemory;
    ::PlaySoundA(static_cast<LPCSTR>(hClip), nullptr, dwFlags);
}

void StopShowSound() {
    ::PlaySoundA(nullptr, nullptr, 0);
}
