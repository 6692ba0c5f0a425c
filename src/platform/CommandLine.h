#pragma once

// The command line, split before Qt starts (so that the program's options need no display):
// options with one dash and a letter (-style NAME, -platform NAME, ...) are Qt's and stay
// for it; the rest are the program's.

#include <string>
#include <vector>

// The program's own arguments, in order.
std::vector<std::string> ProgramArguments(int argc, char** argv);
