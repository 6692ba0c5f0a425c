#pragma once

#include "steps/CommandSteps.h"

#include <cstddef>
#include <span>

// The listing of each command that plays its steps, in the program's own words, and the line
// that each step carries out. The lines are written in Russian (UTF-8) and translated by the
// window under "Code".
namespace steps {

// The lines of the listing of the command the steps are of.
std::span<const char* const> PseudoCode(const CommandSteps& steps);

// The line (from 0) of that listing which step i carries out.
std::size_t PseudoCodeLine(const CommandSteps& steps, std::size_t i);

} // namespace steps
