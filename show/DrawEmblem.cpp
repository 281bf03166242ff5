// The rotating line emblem, drawn over the spotlight scene.
#include "ShowWnd.h"

// Placeholder: the emblem is not built yet. Its result is never used.
int CShowWnd::DrawEmblem(CDC*) { return 0; }
