// Multimedia: PlaySound and its flags.
#pragma once

#include "Win32Types.h"

// ---------------------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------------------
#define SND_SYNC 0x0000
// SND_SYNC is 0, so it is what a call without SND_ASYNC means and cannot be tested by masking.
// SND_MEMORY makes pszSound point at WAVE data in memory.
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002
#define SND_MEMORY 0x0004
#define SND_LOOP 0x0008
#define SND_NOSTOP 0x0010
#define SND_PURGE 0x0040

// ---------------------------------------------------------------------------------------
// Functions
// ---------------------------------------------------------------------------------------
extern "C" {

// multimedia
BOOL WINAPI PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound);

}  // extern "C"
