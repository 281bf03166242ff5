// The framework in one include, for application code.
#pragma once

#include "Win32Api.h"

#include "Bitmap.h"
#include "Brush.h"
#include "CmdTarget.h"
#include "DataExchange.h"
#include "Dc.h"
#include "Dialog.h"
#include "Font.h"
#include "GdiObject.h"
#include "MessageMap.h"
#include "Object.h"
#include "PaintDc.h"
#include "Palette.h"
#include "Pen.h"
#include "Point.h"
#include "Rgn.h"
#include "RuntimeClass.h"
#include "SelfDeletingWnd.h"
#include "WinApp.h"
#include "Wnd.h"
