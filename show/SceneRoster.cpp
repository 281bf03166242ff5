// Roster (scene 3).
#include "ShowWnd.h"

// Placeholder: this scene is not built yet. It finishes at once so the show keeps cycling.
int CShowWnd::SceneRoster(CDC*) { return 1; }
