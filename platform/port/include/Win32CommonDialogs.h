// Common dialogs: the open and save file dialogs.
#pragma once

#include "Win32Types.h"

// ---------------------------------------------------------------------------------------
// Structures
// ---------------------------------------------------------------------------------------
typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
// Fields keep the Win32 order and types, so code that fills this structure for Windows builds it
// the same way here. The caller sets lStructSize to sizeof(OPENFILENAMEA).
typedef struct tagOFNA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    // lpstrFile carries both the initial name and the result, in a buffer of nMaxFile characters
    // counted with the terminator.
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    // After the dialog returns, these are offsets into lpstrFile: one where the file name starts
    // and one where its extension starts.
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
    void* pvReserved;
    DWORD dwReserved;
    DWORD FlagsEx;
} OPENFILENAMEA, *LPOPENFILENAMEA;

// ---------------------------------------------------------------------------------------
// Common dialogs
// ---------------------------------------------------------------------------------------
#define OFN_READONLY 0x00000001
// These are flag bits, combined with | into Flags.
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_EXPLORER 0x00080000

// ---------------------------------------------------------------------------------------
// Functions
// ---------------------------------------------------------------------------------------
extern "C" {

// common dialogs
BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA lpofn);
// Takes the same structure as GetOpenFileNameA.
BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA lpofn);

}  // extern "C"
