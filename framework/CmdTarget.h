// Objects that receive commands through a message map.
#pragma once

#include "MessageMap.h"
#include "Object.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Runs the command handler for nID from this object's map chain; FALSE when none.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

    // The first entry for the message (and, for WM_COMMAND, the identifier) in the chain
    // of maps starting at this object's class; null when no class lists it.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nID) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
