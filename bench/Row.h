#pragma once

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

namespace petlyashka::bench {

// How a figure is held against its goal.
enum class Goal { AtMost, AtLeast, Info };  // Info: shown for reference, without a goal

inline std::string Fixed(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

// One row of the table that bench/run assembles from the output of every
// bench. Rows are tab-separated and marked "ROW", so the rest of a bench's
// output (Google Benchmark's own report, Qt's warnings) can go to the log.
// The ratio is measured / goal; a goal of 0 has no ratio.
inline void PrintRow(const std::string& figure, Goal goal, double limit, double measured,
                     const std::string& unit, int decimals = 1, const std::string& goalNote = {}) {
  const std::string withUnit = unit.empty() ? std::string() : " " + unit;
  std::string goalText = "-";
  std::string ratio = "-";
  std::string met = "-";
  if (goal != Goal::Info) {
    goalText =
        (goal == Goal::AtMost ? "<= " : ">= ") + Fixed(limit, decimals) + withUnit + goalNote;
    if (limit != 0) {
      ratio = Fixed(measured / limit, 2);
    }
    met = (goal == Goal::AtMost ? measured <= limit : measured >= limit) ? "yes" : "NO";
  }
  std::cout << "ROW\t" << figure << '\t' << goalText << '\t' << Fixed(measured, decimals)
            << withUnit << '\t' << ratio << '\t' << met << std::endl;
}

}  // namespace petlyashka::bench
