#pragma once

#include "steps/CommandSteps.h"
#include "tree/DisplayTree.h"
#include "tree/TreeSnapshot.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class CSearchTree;
class CTreeNode;

namespace steps {

// Makes the tree of a step's frame: the tree before the command, with the changes of the
// steps before it (marks cleared and set, marked nodes removed), and the step's node lit
// (marked as the highlight, which a redraw clears). The tree must be of display nodes.
void BuildFrame(CSearchTree& frame, const TreeSnapshot& before, const CommandSteps& steps,
                const Step& step);

// Marks the trail of step i in its frame: the unmarked nodes a search passed on its way down
// to the step's node (or out of the tree), or those a walk visited before it. Each node
// marked is added to pMarked. The time grows with the trail.
void MarkTrail(CSearchTree& frame, const CommandSteps& steps, std::size_t i,
               std::vector<CTreeNode*>* pMarked = nullptr);
// Takes the trail's marks back where no redraw took them.
void ClearTrail(std::vector<CTreeNode*>& marked);

// The frames of one command's steps, each made from the one before it: the tree before the
// command is restored once, and a move to another step changes only what the steps between
// change (marks set or cleared, marked nodes removed), reaching their nodes through a table
// of the keys the steps apply instead of a search from the root. A move back over a removal
// starts again from the tree before. So a frame costs one restore of the tree at most, and
// the steps between: never a search for each step before it.
class CStepFrames {
public:
    // Forgets the frames: the next is made from the tree before anew (a new command).
    void Clear();
    // The tree of step i's frame, as BuildFrame makes it and with its trail: the same tree,
    // marks and node lit. The steps and the tree before must be those of the frames made
    // since the last Clear.
    CSearchTree& Frame(const TreeSnapshot& before, const CommandSteps& steps, std::size_t i);
    // After the frame is drawn: the light and the trail go, and the lit node's mark is the
    // frame's again.
    void Unlight();

private:
    // The tree before, with Solve's marks cleared, and the table of the applied keys' nodes.
    void Restart(const TreeSnapshot& before, const CommandSteps& steps);
    // The i-th applied key's change made, or taken back (Solve's mark).
    void Apply(const CommandSteps& steps, std::uint32_t i);
    void TakeBack(const CommandSteps& steps, std::uint32_t i);
    CTreeNode* NodeOf(std::uint32_t nKey);

    CDisplayTree m_tree;
    bool m_bMade = false;
    std::uint32_t m_nApplied = 0; // how many applied keys the tree has taken
    std::unordered_map<std::uint32_t, CTreeNode*> m_nodes; // the applied keys still there
    CTreeNode* m_pLit = nullptr;
    std::uint32_t m_nLitMark = 0; // its mark in the frame, under the light
    std::vector<CTreeNode*> m_trail;
};

// A Find or a walk changes no node, so the frames of its steps are the tree after it, whose
// marks differ from the tree before only where Find took its node off the path. While a
// CFrameInPlace lives, the tree after the command is the step's frame: that node back on the
// path, the step's node lit and its trail marked; at its end the tree is as it was. Nothing
// is copied.
class CFrameInPlace {
public:
    // Whether the command's frames are made in place.
    static bool Fits(const CommandSteps& steps);
    CFrameInPlace(CSearchTree& tree, const CommandSteps& steps, std::size_t i);
    ~CFrameInPlace();
    CFrameInPlace(const CFrameInPlace&) = delete;
    CFrameInPlace& operator=(const CFrameInPlace&) = delete;

private:
    CTreeNode* m_pFound = nullptr; // Find's node, put back on the path
    CTreeNode* m_pLit = nullptr;   // the step's node
    std::uint32_t m_nLitMark = 0;  // its mark in the frame, under the light
    std::vector<CTreeNode*> m_trail;
};

} // namespace steps
