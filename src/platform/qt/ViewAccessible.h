#pragma once

// What a screen reader finds in the frame of the dialog's picture: a graphic named by the
// frame's title (the program's readout) and described by the dialog. Private to the layer.

// Lets Qt's accessibility find the interface of every group frame; called once per frame.
void InstallViewAccessible();
