// Spotlights (scene 1).
#include "ShowWnd.h"

// Placeholder: this scene is not built yet. It finishes at once so the show keeps cycling.
int CShowWnd::SceneSpotlights(CDC*) { return 1; }
