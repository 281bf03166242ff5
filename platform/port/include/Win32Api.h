// The Win32 subset that Varno's application code calls, as implemented by the port.
//
// Everything above the platform layer includes "Win32Api.h" and nothing else from the
// system; on Windows the same name resolves to a header that pulls in the real API.
// Types, constants and structure layouts follow the documented Win32 ones, so code and
// byte formats (bitmap headers, dialog templates) behave identically on both sides.
#pragma once

// Each area lives in its own header; they are included here in dependency order.
#include "Win32Types.h"
#include "Win32Kernel.h"
#include "Win32Gdi.h"
#include "Win32User.h"
#include "Win32Mm.h"
#include "Win32CommonDialogs.h"
