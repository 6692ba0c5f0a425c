#include "res/ProgramResources.h"
#include "res/Resource.h"

namespace {

// The keys of the context menu's commands, as its menu shows them; they work wherever the focus
// is in the dialog.
const ACCEL kEntries[] = {
    {FVIRTKEY | FCONTROL | FSHIFT, 'C', ID_PICTURE_COPY},
    {FVIRTKEY | FCONTROL | FSHIFT, 'S', ID_PICTURE_SAVE},
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL | FSHIFT, 'Z', ID_EDIT_REDO},
    {FVIRTKEY | FCONTROL, 'Y', ID_EDIT_REDO},
    {FVIRTKEY | FCONTROL, 'O', ID_TREE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_TREE_SAVE},
};

} // namespace

const AcceleratorTable kMainAccelerators = {IDR_MAIN, kEntries,
                                            sizeof(kEntries) / sizeof(kEntries[0])};
