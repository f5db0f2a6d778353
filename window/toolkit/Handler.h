#pragma once

#include <exception>

#include "MessageBox.h"

namespace petlyashka {

// Every event handler runs through this: an error that escapes it is shown in
// the error box and the program goes on with the next event.
template <typename Body>
void RunHandler(Body&& body) noexcept {
  try {
    body();
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowError(QStringLiteral("Unknown error"));
  }
}

}  // namespace petlyashka
