/*
 * Maps kAppCommandId to OnAppCommand and defines theTestApp, the tests' application object.
 */
#include "FrameworkTestApp.h"

BEGIN_MESSAGE_MAP(CFrameworkTestApp, CWinApp)
ON_COMMAND(kAppCommandId, CFrameworkTestApp::OnAppCommand)
END_MESSAGE_MAP()

CFrameworkTestApp theTestApp;
