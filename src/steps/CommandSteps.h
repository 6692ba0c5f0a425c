#pragma once

#include "facts/TreeWalks.h"
#include "path/LongestPath.h"

#include <cstdint>
#include <vector>

// The steps of one command, as the window plays them before it shows the command's end: each
// step lights one node of a frame, which is the tree before the command with the changes of
// the steps before it. Made from the tree before the command and the command; the time and
// memory they take grow with the steps, not with the tree.
namespace steps {

enum class Command : std::uint8_t { Find, Add, Delete, Solve, DeleteSelected, Walk };
// The order of a walk.
using WalkOrder = facts::Walk;

struct Step {
    enum Kind : std::uint8_t {
        Compare,      // the key is compared with the node's: smaller goes left, greater right
        NotFound,     // the search left the tree: the key is not there (no node lit)
        CountLowered, // Delete: the key's count goes down by one, the node stays
        Remove,       // Delete: the node to remove
        WalkTo,       // Delete: on the way to the node that takes the removed one's place
        Replaces,     // Delete: this node's key moves into the removed node's place
        Apex,         // Solve: where the longest path turns (the marks before are cleared)
        Mark,         // Solve: the node marked on the path
        Removed,      // Delete selected: the marked node removed
        Visited,      // a walk: the node it visits
        Placed,       // Add: the node added (or its key counted again), in the tree after
    } kind;
    std::uint32_t nNode = 0; // the key of the node lit
    // How many keys of CommandSteps::arrApplied the frame has applied to the tree before.
    std::uint32_t nApplied = 0;
};

// Whether the frame of a step keeps the way the command came in view: a search's nodes on the
// way down to the step's node, a walk's nodes visited before it.
bool LeavesTrail(Command command);

struct CommandSteps {
    Command command = Command::Find;
    std::uint32_t nKey = 0; // the key typed, for Find, Add and Delete
    std::vector<Step> arrSteps;
    // Solve: the marks clear, then the keys marked, in order; Delete selected: the keys
    // removed, in order.
    bool bClearsMarks = false;
    std::vector<std::uint32_t> arrApplied;
    // Solve: the path's length in edges, its ends (smaller side first) and its apex, and
    // whether the marks cover only part of it.
    std::uint32_t nLength = 0, nEnd1 = 0, nEnd2 = 0, nApex = 0;
    bool bPartial = false;
    // Find: the node found was on the marked path, which lighting it took it off.
    bool bFoundOnPath = false;
    // Add: the keys added, in order, in arrApplied (each step's nApplied is how many the
    // tree before has taken), and each one's count once it is added (1 for a new node).
    std::vector<std::uint32_t> arrCounts;
    WalkOrder walk = WalkOrder::InOrder; // a walk's order
};

// Find, Add and Delete of nKey, from the root of the tree before the command.
CommandSteps SearchSteps(Command command, const CTreeNode* pRoot, std::uint32_t nKey);

// One more key of an Add of several: its steps, from the root of the tree that has taken the
// keys before it, after theirs.
void AddKeySteps(CommandSteps& steps, const CTreeNode* pRoot, std::uint32_t nKey);

// The key step i searches for: the key typed, or for Add the key being added then.
std::uint32_t KeyOf(const CommandSteps& steps, std::size_t i);

// Solve, from the tree Solve left: the path it found (its apex with fresh heights, the
// length and the tie flag). No steps without an apex.
CommandSteps SolveSteps(const path::LongestPath& best);

// Delete selected: the keys the removal took, in its order.
CommandSteps RemovalSteps(std::vector<std::uint32_t> arrRemoved);

// A walk of the tree: the keys it visits, in its order (kept in arrApplied, for the
// narration of what has been visited so far; the tree does not change).
CommandSteps WalkSteps(std::vector<std::uint32_t> arrVisited, WalkOrder walk);

} // namespace steps
