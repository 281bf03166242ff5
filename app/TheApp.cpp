// The one application object. Compiled into the program itself: nothing refers to it by
// name, so a library would leave it out.
#include "SaverApp.h"

CSaverApp theApp;
