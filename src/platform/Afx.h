#pragma once

// Everything the program takes from the window and drawing services.

#include "platform/Button.h"
#include "platform/Dc.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/Format.h"
#include "platform/GdiObject.h"
#include "platform/Menu.h"
#include "platform/MessageMap.h"
#include "platform/PaintDc.h"
#include "platform/PictureExport.h"
#include "platform/PictureView.h"
#include "platform/ProgressWnd.h"
#include "platform/Resources.h"
#include "platform/ScrollBar.h"
#include "platform/ToolTipCtrl.h"
#include "platform/Translate.h"
#include "platform/WinApp.h"
#include "platform/WinTypes.h"
#include "platform/Wnd.h"
#include "text/Cp1251.h"
