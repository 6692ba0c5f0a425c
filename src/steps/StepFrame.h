#pragma once

#include "steps/CommandSteps.h"
#include "tree/TreeSnapshot.h"

class CSearchTree;

namespace steps {

// Makes the tree of a step's frame: the tree before the command, with the changes of the
// steps before it (marks cleared and set, marked nodes removed), and the step's node lit
// (marked as the highlight, which a redraw clears). The tree must be of display nodes.
void BuildFrame(CSearchTree& frame, const TreeSnapshot& before, const CommandSteps& steps,
                const Step& step);

} // namespace steps
