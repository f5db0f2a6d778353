#pragma once

#include <QString>

namespace petlyashka {

// The simple message box: application title as caption, no icon, one "OK"
// that is both default and cancel, application-modal, centred on the monitor
// that holds most of the window that was active (CentredBox), and kept in
// front as the current desktop needs.
// It runs a nested event loop, in which ticks and repaints go on, and returns
// once dismissed, or at once when the application is ending. Afterwards the
// window that was active is active again.
void ShowMessage(const QString& text);

// How an error that escapes a handler is reported: the same box with an error
// icon; a full stop is added when the text's last character sorts above ".".
void ShowError(const QString& text);

}  // namespace petlyashka
