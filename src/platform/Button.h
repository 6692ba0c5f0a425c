#pragma once

#include "platform/Wnd.h"

// A push button or group box.
class CButton : public CWnd {};
