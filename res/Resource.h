#pragma once

// Resource identifiers of the program.

#define IDD_MAIN 102
#define IDI_MAIN 128
#define IDR_MAIN 129 // the main dialog's accelerators

#define IDC_ADD 1000
#define IDC_DELETE 1001
#define IDC_FIND 1002
#define IDC_HSCROLL 1003
#define IDC_VSCROLL 1004
#define IDC_KEY 1005
#define IDC_VIEW 1006
#define IDC_SOLVE 1007
#define IDC_DELETE_MARKED 1008

// Commands of the picture's context menu; all but the recent files have an accelerator.
#define ID_PICTURE_COPY 32771
#define ID_PICTURE_SAVE 32772
#define ID_EDIT_UNDO 32773
#define ID_EDIT_REDO 32774
#define ID_TREE_OPEN 32775
#define ID_TREE_SAVE 32776
#define ID_TREE_OPEN_LAST 32777
#define ID_TREE_RECENT_FIRST 32780 // the recent files, the most recent first
#define ID_TREE_RECENT_LAST 32784
#define ID_VIEW_ZOOM_IN 32790
#define ID_VIEW_ZOOM_OUT 32791
#define ID_VIEW_ZOOM_FIT 32792
#define ID_VIEW_ZOOM_RESET 32793
#define ID_STEPS_SHOW 32800   // steps on and off
#define ID_STEPS_PAUSE 32801  // pause and resume
#define ID_STEPS_NEXT 32802   // one step forward
#define ID_STEPS_BACK 32803   // one step back
#define ID_STEPS_FIRST 32804  // to the first step
#define ID_STEPS_LAST 32805   // to the last frame
#define ID_STEPS_FASTER 32806 // plays faster
#define ID_STEPS_SLOWER 32807 // plays slower
#define ID_STEPS_COPY 32808   // the steps as text, on the clipboard
#define ID_STEPS_SPEED 32809  // the player's speed control moved
#define ID_STEPS_GOTO 32815   // the player's place among the steps moved
#define ID_STEPS_SAVE 32816   // the steps as a document or as pictures
#define ID_VIEW_FACTS 32810   // the tree's facts window, opened and closed
#define ID_WALK_INORDER 32811 // the walks, played or listed
#define ID_WALK_PREORDER 32812
#define ID_WALK_POSTORDER 32813
#define ID_WALK_LEVELS 32814
#define ID_EXAMPLE_WORKED 32820 // the example trees
#define ID_EXAMPLE_CHAIN 32821
#define ID_EXAMPLE_FULL 32822
#define ID_TREE_RANDOM 32823         // a random tree, of a number of keys asked for
#define ID_TREE_NEW 32824            // an empty tree, as a new window has
#define ID_TREE_ADD_KEYS 32825       // several keys at once, typed or pasted
#define ID_HELP_MANUAL 32830         // the manual, in a window of the program
#define ID_HELP_ABOUT 32831          // the program's name, version and licence
#define ID_VIEW_MENUBAR 32832        // the menu bar shown or hidden
#define ID_PICTURE_SAVE_VIEW 32833   // the view saved as it is shown
#define ID_VIEW_LAYOUT_COMPACT 32834 // the picture's layouts: the compact one, the default
#define ID_VIEW_LAYOUT_ORDER 32835   // each key in a column of its own, in key order
#define ID_NODE_FIND 32836           // the picture's menu opened on a node: Find it,
#define ID_NODE_DELETE 32837         // Delete it,
#define ID_NODE_COPY 32838           // its key on the clipboard
