#include "platform/Resources.h"

extern const DialogTemplate kMainDialog;
extern const IconGroup kMainIcon;
extern const VersionRecord kVersion;

const ModuleRecord& ProgramResources() {
    static const DialogTemplate* const dialogs[] = {&kMainDialog};
    static const ModuleRecord module = {dialogs, 1, &kMainIcon, 1, &kVersion};
    return module;
}
