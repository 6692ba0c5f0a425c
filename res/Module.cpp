/*
 * Gathers the program's dialog, icon, version and accelerators into one record, built on first
 * call.
 */
#include "res/ProgramResources.h"

const ModuleRecord& ProgramResources() {
    static const DialogTemplate* const dialogs[] = {&kMainDialog};
    static const ModuleRecord module = {dialogs, 1, &kMainIcon, 1, &kVersion, &kMainAccelerators,
                                        1};
    return module;
}
