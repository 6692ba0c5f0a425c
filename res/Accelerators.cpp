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
    {FVIRTKEY | FCONTROL, 'N', ID_TREE_NEW},
    {FVIRTKEY | FCONTROL, 'S', ID_TREE_SAVE},
    // Plus is = with Shift on many layouts, and a key of its own on others and the keypad.
    {FVIRTKEY | FCONTROL, VK_OEM_PLUS, ID_VIEW_ZOOM_IN},
    {FVIRTKEY | FCONTROL | FSHIFT, VK_OEM_PLUS, ID_VIEW_ZOOM_IN},
    {FVIRTKEY | FCONTROL, VK_ADD, ID_VIEW_ZOOM_IN},
    {FVIRTKEY | FCONTROL, VK_OEM_MINUS, ID_VIEW_ZOOM_OUT},
    {FVIRTKEY | FCONTROL, VK_SUBTRACT, ID_VIEW_ZOOM_OUT},
    {FVIRTKEY | FCONTROL, '9', ID_VIEW_ZOOM_FIT},
    {FVIRTKEY | FCONTROL, '0', ID_VIEW_ZOOM_RESET},
    // The steps of a command; the arrows with Alt, which no layout types.
    {FVIRTKEY | FCONTROL, 'T', ID_STEPS_SHOW},
    {FVIRTKEY | FCONTROL | FSHIFT, 'T', ID_STEPS_COPY},
    {FVIRTKEY | FCONTROL | FSHIFT, 'A', ID_TREE_ADD_KEYS},
    {FVIRTKEY, VK_F5, ID_STEPS_PAUSE},
    {FVIRTKEY, VK_F2, ID_VIEW_FACTS},
    {FVIRTKEY, VK_F1, ID_HELP_MANUAL},
    {FVIRTKEY | FCONTROL, 'M', ID_VIEW_MENUBAR},
    {FVIRTKEY | FALT, VK_RIGHT, ID_STEPS_NEXT},
    {FVIRTKEY | FALT, VK_LEFT, ID_STEPS_BACK},
    {FVIRTKEY | FALT, VK_HOME, ID_STEPS_FIRST},
    {FVIRTKEY | FALT, VK_END, ID_STEPS_LAST},
    {FVIRTKEY | FALT, VK_UP, ID_STEPS_FASTER},
    {FVIRTKEY | FALT, VK_DOWN, ID_STEPS_SLOWER},
};

} // namespace

const AcceleratorTable kMainAccelerators = {IDR_MAIN, kEntries,
                                            sizeof(kEntries) / sizeof(kEntries[0])};
