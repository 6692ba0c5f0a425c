#pragma once

// The controls of a dialog template as Qt widgets: the one place that knows which widget
// class stands behind each kind of control, and the operations whose meaning depends on it.
// Private to the layer.

#include "platform/qt/Records.h"

#include <QString>

#include <memory>

class CHostDialog;
struct DialogItemTemplate;

// Makes the widget of a template item as a child of host, placed and shown as the item
// says, and records it and its kind in record.
void MakeControl(CHostDialog* host, WndRecord& record, const DialogItemTemplate& item);

// The wrapper class of a kind, for a window no wrapper is bound to.
std::unique_ptr<CWnd> MakeWrapper(WndKind kind);

// A button's mnemonic letter, lower case; null for a control that is not a push button.
QChar MnemonicOf(const WndRecord& control);

// The text of an edit box.
QString ControlText(const WndRecord& control);
// The text of an edit box or a button, or a group box's title.
void SetControlText(WndRecord& control, const QString& text);
// Selects characters start to end of an edit box, clamped to its text.
void SelectControlText(WndRecord& control, int start, int end);
// Tells a screen reader that a group box's name and contents changed (one readout: either
// change tells of both).
void TellReaderOfChange(WndRecord& control);
