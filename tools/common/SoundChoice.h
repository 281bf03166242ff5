// A tool's own choice of sound for the show it plays.
//
// The show reads "Use Sound" through the application's profile when its window object is
// made. A tool gives that profile value its own choice for the run, in memory, so the
// saver's settings dialog keeps the user's and nothing is left behind on disk.
#pragma once

// Call after the application object exists and before the show window object is made.
void ChooseSoundForThisRun(bool sound);
