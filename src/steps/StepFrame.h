#pragma once

#include "steps/CommandSteps.h"
#include "tree/TreeSnapshot.h"

class CSearchTree;
class CTreeNode;

namespace steps {

// Makes the tree of a step's frame: the tree before the command, with the changes of the
// steps before it (marks cleared and set, marked nodes removed), and the step's node lit
// (marked as the highlight, which a redraw clears). The tree must be of display nodes.
void BuildFrame(CSearchTree& frame, const TreeSnapshot& before, const CommandSteps& steps,
                const Step& step);

// A Find or a walk changes no node, so the frames of its steps are the tree after it, whose
// marks differ from the tree before only where Find took its node off the path. While a
// CFrameInPlace lives, the tree after the command is the step's frame: that node back on the
// path and the step's node lit; at its end the tree is as it was. Nothing is copied.
class CFrameInPlace {
public:
    // Whether the command's frames are made in place.
    static bool Fits(const CommandSteps& steps);
    CFrameInPlace(CSearchTree& tree, const CommandSteps& steps, const Step& step);
    ~CFrameInPlace();
    CFrameInPlace(const CFrameInPlace&) = delete;
    CFrameInPlace& operator=(const CFrameInPlace&) = delete;

private:
    CTreeNode* m_pFound = nullptr; // Find's node, put back on the path
    CTreeNode* m_pLit = nullptr;   // the step's node
    std::uint32_t m_nLitMark = 0;  // its mark in the frame, under the light
};

} // namespace steps
