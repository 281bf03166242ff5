/*
 * Finds message handlers by walking from a class's message map through its base classes' maps, and
 * runs the command handlers it finds.
 */
#include "CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, nullptr}};
    // The root map has no base, which ends the walk in FindMessageEntry. Its single entry has a
    // null dispatcher and marks an empty list.
    static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nID) const {
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
         pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfnDispatch != nullptr; ++pEntry) {
            // Only WM_COMMAND entries must also match the identifier; for any other message, the
            // first entry for that message wins.
            if (pEntry->nMessage == nMessage && (nMessage != WM_COMMAND || pEntry->nID == nID)) {
                return pEntry;
            }
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode) {
    // Only plain commands (menu, button click, accelerator) have map entries.
    if (nCode != 0 && nCode != 1) {
        return FALSE;
    }
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(WM_COMMAND, nID);
    if (pEntry == nullptr) {
        return FALSE;
    }
    // The handler receives the identifier in the low word and the notification code in the high
    // word, laid out as a WM_COMMAND wParam.
    pEntry->pfnDispatch(this, MAKEWPARAM(nID, nCode), 0);
    return TRUE;
}
