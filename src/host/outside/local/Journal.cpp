/*
 * Turns each report into one line of JSON and appends it, opening the file anew every time, so
 * that copies of a Journal can share a path.
 */
#include "host/outside/local/Journal.h"

#include <algorithm>
#include <fstream>

#include "host/platform/Format.h"
#include "host/platform/Json.h"
#include "host/platform/Log.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Service.h"

namespace tenfold {

void Journal::Write(const std::string& service, const std::string& event, const EventParameters& parameters) const {
  Json kept = Json::Object();
  for (const auto& [name, value] : parameters) {
    const Json written = std::visit([](const auto& plain) { return Json(plain); }, value);
    if (!IsPrivate(written.AsString())) kept.Set(name, written);
  }
  const Json line = Json::Object(
      {{"time", ToInt64(Service<WallClock>().Now())}, {"service", service}, {"event", event}, {"parameters", kept}});

  std::error_code error;
  // For a file that does not exist yet, file_size returns the largest value and sets `error`;
  // `!error` then prevents a rename, and the stream below creates the file.
  if (std::filesystem::file_size(file_, error) >= kFullBytes && !error) {
    std::filesystem::rename(file_, file_.string() + ".old", error);
    if (error) return LogError("cannot set {} aside: {}", file_.string(), error.message());
  }
  std::ofstream out(file_, std::ios::app);
  if (!(out << line.Dump() << std::endl)) LogError("cannot write to {}", file_.string());
}

bool Journal::IsPrivate(const std::string& text) const {
  // An empty id is skipped because it would be found in every text and drop every parameter.
  return std::ranges::any_of(privateIds_,
                             [&](const std::string& id) { return !id.empty() && text.find(id) != std::string::npos; });
}

}  // namespace tenfold
