#pragma once

// The command line, split before Qt starts (so that the program's options need no display):
// Qt's own options, as Qt documents them, with their values, go to Qt; everything else is
// the program's, a one-dash word too.

#include <string>
#include <vector>

// One of the program's arguments, with its place on the command line as typed (from 1).
struct ProgramArgument {
    std::string strText;
    int nPosition;
};

struct SplitArguments {
    std::vector<ProgramArgument> program;
    std::vector<int> qtIndices; // indices into argv of Qt's options and their values
};

SplitArguments SplitCommandLine(int argc, char** argv);
