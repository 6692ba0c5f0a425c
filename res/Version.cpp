/*
 * Fills the version record; its first two fields take the same parts.
 */
#include "res/ProgramResources.h"
#include "res/ProgramVersion.h"

const VersionRecord kVersion = {
    {TREEVIEW_VERSION_PARTS}, {TREEVIEW_VERSION_PARTS}, "Binary search tree viewer", "treeview"};
