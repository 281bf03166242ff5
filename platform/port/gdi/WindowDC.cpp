/*
 * Creates, flushes and releases window DCs: each one is a DeviceContext added to the shared handle
 * table. Releasing or flushing hands the DC's gathered damage to its surface, and both ignore
 * memory DCs.
 */
#include "WindowDC.h"

#include "GdiCalls.h"

namespace port::gdi {

HDC CreateWindowDC(HWND window, const WindowTarget& target) {
    return static_cast<HDC>(AddObject(std::make_shared<DeviceContext>(window, target)));
}

void DeleteWindowDC(HDC dc) {
    DeviceContext* context = DcOf(dc);
    // A memory-DC handle or an unknown handle is left untouched, so it stays registered.
    if (context && !context->IsMemory()) {
        context->FlushDamage();
        Handles().Remove(dc);
    }
}

void FlushWindowDamage(HDC dc) {
    DeviceContext* context = DcOf(dc);
    if (context && !context->IsMemory())
        context->FlushDamage();
}

HWND WindowOfDC(HDC dc) {
    DeviceContext* context = DcOf(dc);
    return context ? context->Window() : nullptr;
}

}  // namespace port::gdi
