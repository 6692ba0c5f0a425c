#pragma once

#include "commandline/StartupRequest.h"

class CWinApp;

// What the command line asks of the program, carried out on the main dialog: its keys
// added as if they had been typed (with a progress line, stopped by Ctrl+C), Solve, and the
// picture written without a window. Makes the dialog, adds the keys once it is set up, then
// runs it (or writes its picture and ends it); the program's exit status. The dialog knows
// nothing of it.
int RunStartup(const CStartupRequest& request, CWinApp& app);
