// Message maps: a static table per class from message (and, for commands, identifier) to
// handler, chained to the base class's table.
//
// Each entry holds a small dispatcher generated from the handler's member pointer, so a
// handler with the wrong signature fails to compile instead of being called with garbage.
#pragma once

#include "Win32Api.h"

class CCmdTarget;

using AfxDispatchFn = LRESULT (*)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // 0 (with no dispatcher) ends the table
    UINT nID;       // WM_COMMAND entries: the command identifier
    AfxDispatchFn pfnDispatch;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root of the chain
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The class that declares a handler, so a dispatcher can cast the target to it.
template <class TMember>
struct AfxMemberClass;
template <class TClass, class TResult, class... TArgs>
struct AfxMemberClass<TResult (TClass::*)(TArgs...)> {
    using type = TClass;
};

template <auto pfnHandler>
auto* AfxHandlerTarget(CCmdTarget* pTarget) {
    using TClass = typename AfxMemberClass<decltype(pfnHandler)>::type;
    return static_cast<TClass*>(pTarget);
}

template <auto pfnHandler>
LRESULT AfxDispatchCommand(CCmdTarget* pTarget, WPARAM, LPARAM) {
    (AfxHandlerTarget<pfnHandler>(pTarget)->*pfnHandler)();
    return 0;
}

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        using ThisClass [[maybe_unused]] = theClass;    \
        using TheBaseClass = baseClass;                 \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                         \
    { 0, 0, nullptr }                                                                             \
    }                                                                                             \
    ;                                                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                           \
    }

// WM_COMMAND from a menu, an accelerator or a button click with the given identifier.
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, (UINT)(id), &AfxDispatchCommand<&memberFxn>},
