#include "platform/Resources.h"

extern const VersionRecord kVersion = {
    {1, 0, 0, 1}, {1, 0, 0, 1}, "Binary search tree viewer", "treeview"};
