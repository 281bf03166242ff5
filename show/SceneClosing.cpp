// Closing banner (scene 6).
#include "ShowWnd.h"

// Placeholder: this scene is not built yet. It finishes at once so the show keeps cycling.
int CShowWnd::SceneClosing(CDC*) { return 1; }
