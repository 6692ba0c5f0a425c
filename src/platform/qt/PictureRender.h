#pragma once

// The picture of a memory context as pixels, as a PNG of it holds them. Private to the layer.

#include "platform/SafeFile.h"
#include "platform/qt/Records.h"

#include <QImage>
#include <QSize>

// The context's picture with nMargin around it, dScale times its size; a null image with
// the reason when it cannot be made.
QImage RenderPicture(const DcRecord& dc, int nMargin, double dScale, WriteError* pError);
// The size of that picture at its own scale.
QSize PictureSize(const DcRecord& dc, int nMargin);
