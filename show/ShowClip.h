// The show's sound clips: "WAVE" resources of the program's own module, handed to the
// sound player straight from module memory.
#pragma once

#include "Win32Api.h"

// The clip's bytes as the module holds them, or null when the module has no such clip.
// The memory belongs to the module and is never freed.
HGLOBAL LoadShowClip(WORD nClipId);

// Starts the clip at once, replacing whatever is playing; a looped clip plays until stopped.
void PlayShowClip(HGLOBAL hClip, BOOL bLoop);

// Silences every clip.
void StopShowSound();
