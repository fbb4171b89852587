#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tenfold {

// These services take reports without answering, and never fail where a player could see it.

struct EventParameter {
  std::string name;
  std::variant<std::string, int> value;

  bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

// A service that only some regions use. It starts switched off, and ignores reports while it is.
class RegionalService {
 public:
  virtual ~RegionalService() = default;

  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Enabled() const { return enabled_; }

 private:
  bool enabled_ = false;
};

// Tells which advertisement brought a player, from events named by short tokens.
class AttributionService : public RegionalService {
 public:
  virtual void TrackEvent(const std::string& token) = 0;
};

// The publisher's log of the application's connections.
class GameLogService : public RegionalService {
 public:
  struct Player {
    std::string memberId;
    std::string nickname;
    std::string characterId;
    std::string channelId;
    std::string gameVersion;
  };
  enum class Flow { Inward, Outward };

  virtual void SetPlayer(const Player& player) = 0;
  virtual void LogConnection(const std::string& content, Flow flow) = 0;
};

class CrashReporter : public RegionalService {
 public:
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace tenfold
