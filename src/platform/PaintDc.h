#pragma once

#include "platform/Dc.h"

// The context of a window's client surface for one paint message. Made outside a paint
// message it is only a reference context: it gives the format of compatible contexts and
// bitmaps and draws nothing. Either way it counts what was waiting to be painted as painted.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
};
