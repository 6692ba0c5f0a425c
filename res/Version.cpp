#include "res/ProgramResources.h"

const VersionRecord kVersion = {
    {1, 0, 0, 1}, {1, 0, 0, 1}, "Binary search tree viewer", "treeview"};
