// First picture parade (scene 4).
#include "ShowWnd.h"

// Placeholder: this scene is not built yet. It finishes at once so the show keeps cycling.
int CShowWnd::SceneParade1(CDC*) { return 1; }
