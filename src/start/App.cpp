#include "start/MainApp.h"

// The one application object; the platform's main routine starts it.
CMainApp theApp;
