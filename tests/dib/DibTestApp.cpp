// The framework needs an application object; these tests need nothing of their own in it.
#include "Afx.h"

CWinApp theDibTestApp;
