// The saver's own application object, as the program has it.
#include "SaverApp.h"

CSaverApp theApp;
