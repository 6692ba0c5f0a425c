#pragma once

// The program's resources, each defined in a file of its own here and gathered in Module.cpp.

#include "platform/Resources.h"

extern const DialogTemplate kMainDialog;
extern const IconGroup kMainIcon;
extern const VersionRecord kVersion;
extern const AcceleratorTable kMainAccelerators;

// All of them, as the module the layer finds resources in.
const ModuleRecord& ProgramResources();
