#pragma once

#include <algorithm>
#include <array>

namespace petlyashka {

// The command line QApplication is given. The game reads none, but Qt would:
// -reverse would mirror the menu bar and -style restyle it. Qt gets the
// program's path alone, which the application's title is made from. Lives as
// long as the application object, which keeps both.
struct QtArguments {
  QtArguments(int argc, char** argv) : count(std::min(argc, 1)), values{*argv, nullptr} {}

  int count;
  std::array<char*, 2> values;  // values[count] is null, as argv[argc] is
};

}  // namespace petlyashka
