// varno-record: the show, headless, on a virtual clock. It is an application of the same
// framework as the saver, so the show window finds the application object it expects.
#include "RecorderOptions.h"
#include "ShowRecorder.h"
#include "WinApp.h"

#include <cstdio>

class CRecorderApp : public CWinApp {
public:
    // The saver's name, so that the show reads the same settings layout it reads in the saver.
    CRecorderApp() : CWinApp("varno") {}

    BOOL InitInstance() override {
        std::string error;
        auto options = ParseRecorderOptions(__argc, __argv, &error);
        if (!options) {
            std::fprintf(stderr, "varno-record: %s\n%s", error.c_str(), kRecorderUsage);
            m_exitCode = 2;
            return FALSE;
        }
        m_exitCode = ShowRecorder(*options).Run();
        return FALSE;
    }

    int ExitInstance() override { return m_exitCode; }

private:
    int m_exitCode = 0;
};

CRecorderApp theRecorderApp;
