#pragma once

#include "steps/CommandSteps.h"

#include <cstddef>
#include <string>

// What step i of a command's steps says, in the window's language (code page 1251): its
// number of all, the keys compared and the way taken, or what happens at the node.
std::string StepNarration(const steps::CommandSteps& commandSteps, std::size_t i);
// The same without its number: what happens.
std::string StepEvent(const steps::CommandSteps& commandSteps, std::size_t i);
// Every step as a line of text: "k/n", what happens, and the line of the command's listing
// it carries out ("L: the line"), parted by tabs.
std::string StepsText(const steps::CommandSteps& commandSteps);
