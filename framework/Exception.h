// The root of the framework's exceptions. They are thrown as heap pointers and the catcher
// ends their life with Delete(), so that a handler can also keep one or rethrow it.
#pragma once

#include "Object.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // bAutoDelete FALSE: the exception lives elsewhere (static or on the stack) and
    // Delete() leaves it alone.
    explicit CException(BOOL bAutoDelete = TRUE);
    ~CException() override;

    // The catcher's clean-up: frees a heap exception, does nothing to any other.
    void Delete();

    BOOL m_bAutoDelete;
};
