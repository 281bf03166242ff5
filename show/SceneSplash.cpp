// Splash (scene 2).
#include "ShowWnd.h"

// Placeholder: this scene is not built yet. It finishes at once so the show keeps cycling.
int CShowWnd::SceneSplash(CDC*) { return 1; }
