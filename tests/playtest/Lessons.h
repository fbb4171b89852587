#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "playtest/Session.h"

namespace tenfold {

/// Tutorials that follow each other without a break, and a lifelike account whose next stage starts the first.
struct Lesson {
  std::vector<std::string> tutorials;
  Session::Preparation account;
};

/// Names it in the reports of tests.
inline void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.tutorials[0]; }

/// All the tutorials, in the order a player meets them.
std::vector<Lesson> Lessons();

}  // namespace tenfold
