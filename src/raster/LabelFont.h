#pragma once

#include <QFont>

// The font of the node labels, the stock fixed font: monospaced, an exact pixel size, no
// antialiasing, so that glyphs are pure text-colour pixels with even advances.
QFont LabelFont();
