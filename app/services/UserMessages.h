// The few messages the services show to the user. The themed box stands in for the UI library's
// message box until the dialogs exist; both go through one sink that tests can replace, so that a
// test run never waits on a box nobody closes.
#pragma once

#include "platform/mfc/MfcString.h"

#include <functional>

// A plain OK box with no owner and the system's default caption.
void ShowPlainMessage(const CString& text);
// An OK box owned by the active window, with the product's name as caption.
void ShowThemedMessage(const CString& text);

using UserMessageSink = std::function<void(const CString& text, bool themed)>;
// Replaces how messages are shown; an empty sink restores the message boxes.
void SetUserMessageSink(UserMessageSink sink);
