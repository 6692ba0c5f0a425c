#pragma once

#include "steps/CommandSteps.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The listing of each command that plays its steps, in the program's own words, and the line
// that each step carries out. The lines are written in Russian (UTF-8) and translated by the
// window under "Code".
namespace steps {

// How Delete takes its node out: a leaf goes; a node with a greater subtree takes the key of
// its in-order successor, one with only a smaller subtree that of its predecessor.
enum class Removal : std::uint8_t { Leaf, Successor, Predecessor };
// The removal that step i of Delete is part of (its Remove, WalkTo or Replaces step), and the
// key of the node removed.
Removal RemovalOf(const CommandSteps& steps, std::size_t i, std::uint32_t* pRemoved = nullptr);

// The lines of the listing of the command the steps are of.
std::span<const char* const> PseudoCode(const CommandSteps& steps);

// The line (from 0) of that listing which step i carries out.
std::size_t PseudoCodeLine(const CommandSteps& steps, std::size_t i);

} // namespace steps
