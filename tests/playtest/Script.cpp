/*
 * Plays a script's lines in order on one Session and turns the outcome into an exit code. Play
 * splits off the command word and lets the command read the rest; conditions go through Holds to
 * the screen. The first exception ends the script, and the report then gathers the session's
 * errors and the mismatches.
 */
#include "playtest/Script.h"

#include <fstream>
#include <map>
#include <sstream>

#include "host/platform/Format.h"
#include "player/state/PlayerMgr.h"
#include "playtest/Accounts.h"
#include "playtest/Report.h"
#include "playtest/Session.h"

namespace tenfold {
namespace {

constexpr double kLongestWait = 600;

/// The first word, and what follows it.
std::pair<std::string, std::string> Split(const std::string& line) {
  const std::size_t space = line.find(' ');
  return {line.substr(0, space), space == line.npos ? "" : line.substr(space + 1)};
}

bool Holds(const std::string& condition) {
  const auto [kind, rest] = Split(condition);
  if (kind == "not") return !Holds(rest);
  // A path is passed on whole, since a label's text in quotes may contain spaces. "not text Gold"
  // comes back in as "text Gold" and asks for "Gold".
  return kind == "text" ? screen::Reads(rest) : screen::Shows(condition);
}

glm::vec2 ReadPoint(std::istream& numbers) {
  glm::vec2 point;
  if (!(numbers >> point.x >> point.y)) throw std::invalid_argument("a point needs two numbers");
  return point;
}

void Play(Session& session, const std::string& line, const std::filesystem::path& folder) {
  const auto [command, rest] = Split(line);
  std::istringstream numbers(rest);
  if (command == "account") {
    const std::map<std::string, Session::Preparation> known{{"settled", accounts::Settled}, {"rich", accounts::Rich}};
    session.Prepare(known.at(rest));
  } else if (command == "language") {
    session.device.language = rest;
  } else if (command == "launch") {
    session.Launch();
  } else if (command == "enter") {
    session.EnterStage();
  } else if (command == "leave") {
    session.Leave(ParseDouble(rest));
  } else if (command == "tap") {
    session.Tap(rest);
  } else if (command == "tap-at") {
    session.TapAt(ReadPoint(numbers));
  } else if (command == "drag") {
    // Read in a statement of its own: C++ leaves the order of evaluating arguments open, so two
    // reads within the call could swap the points.
    const glm::vec2 from = ReadPoint(numbers);
    session.Drag(from, ReadPoint(numbers));
  } else if (command == "type") {
    session.Type(Split(rest).first, Split(rest).second);
  } else if (command == "back") {
    session.Back();
  } else if (command == "wait") {
    session.Wait(ParseDouble(rest));
  } else if (command == "until") {
    session.WaitUntil([condition = rest] { return Holds(condition); }, kLongestWait, rest);
  } else if (command == "expect") {
    // With a limit of 0 a false condition gets one more frame and is checked again before it
    // fails.
    session.WaitUntil([condition = rest] { return Holds(condition); }, 0, rest);
  } else if (command == "list") {
    fmt::print("{}\n", screen::Describe());
  } else if (command == "shot") {
    if (!folder.empty()) session.Screenshot(folder / (rest + ".png"));
  } else {
    throw std::invalid_argument("unknown command " + command);
  }
}

}  // namespace

int RunScript(const std::filesystem::path& file, const std::filesystem::path& folder) {
  Session session;
  std::vector<std::string> mismatches;
  std::ifstream script(file);
  int number = 0;
  try {
    for (std::string line; std::getline(script, line);) {
      ++number;
      if (!line.empty() && !line.starts_with('#')) Play(session, line, folder);
    }
    // Inside the try and after the loop, so a script cut short by an exception is not compared.
    if (session.IsRunning() && PlayerMgr::Instance()->_CheckTime) mismatches = session.Mismatches();
  } catch (const std::exception& error) {
    // Logged while the session still captures the log, so that TakeErrors below returns it and the
    // report counts it.
    LogError("{}:{}: {}", file.string(), number, error.what());
  }

  Report report;
  report.Problems("errors", session.TakeErrors());
  report.Problems("mismatches", mismatches);
  return report.Finish();
}

}  // namespace tenfold
