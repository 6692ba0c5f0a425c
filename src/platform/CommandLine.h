#pragma once

// The program's own command-line options, read before Qt starts (so that they need no
// display). Options with one dash are Qt's (-style, -platform, ...) and are left to it.

// Handles --help, --version and an unknown option: returns the exit status when the program
// should end here, or -1 to go on and open the window.
int HandleCommandLine(int argc, char** argv);
