// Second picture parade (scene 5).
#include "ShowWnd.h"

// Placeholder: this scene is not built yet. It finishes at once so the show keeps cycling.
int CShowWnd::SceneParade2(CDC*) { return 1; }
