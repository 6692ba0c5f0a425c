#include "res/ProgramResources.h"
#include "res/Resource.h"

namespace {

// The keys of the picture's commands, as its menu shows them; they work wherever the focus
// is in the dialog.
const ACCEL kEntries[] = {
    {FVIRTKEY | FCONTROL | FSHIFT, 'C', ID_PICTURE_COPY},
    {FVIRTKEY | FCONTROL | FSHIFT, 'S', ID_PICTURE_SAVE},
};

} // namespace

const AcceleratorTable kMainAccelerators = {IDR_MAIN, kEntries,
                                            sizeof(kEntries) / sizeof(kEntries[0])};
