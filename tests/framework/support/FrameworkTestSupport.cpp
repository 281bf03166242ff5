// The queue and registry helpers: plain Win32 calls, the same on both platforms.
#include "FrameworkTestSupport.h"

namespace varno_test {

bool TakeQueuedMessage(HWND hWnd, UINT message, MSG* pMsg) {
    MSG msg;
    if (!::PeekMessageA(&msg, hWnd, message, message, PM_REMOVE)) {
        return false;
    }
    if (pMsg != nullptr) {
        *pMsg = msg;
    }
    return true;
}

void DiscardQueuedMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A window stays invalid, and WM_PAINT keeps coming, until it has painted.
        if (msg.message == WM_PAINT) {
            ::DispatchMessageA(&msg);
        }
    }
}

bool ReadRegistryDword(const std::string& keyPath, const char* valueName, DWORD* pValue, DWORD* pType) {
    HKEY hKey = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS) {
        return false;
    }
    DWORD type = REG_NONE;
    DWORD size = sizeof(DWORD);
    const LSTATUS status =
        ::RegQueryValueExA(hKey, valueName, nullptr, &type, reinterpret_cast<LPBYTE>(pValue), &size);
    ::RegCloseKey(hKey);
    if (pType != nullptr) {
        *pType = type;
    }
    return status == ERROR_SUCCESS;
}

}  // namespace varno_test
