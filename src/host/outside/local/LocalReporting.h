/*
 * Implements the reporting services on top of Journal::Write, each with its own copy of the
 * journal and its own service name in the lines. Analytics always writes, whereas attribution and
 * the game log first check whether their region has them enabled.
 */
#pragma once

#include "host/outside/Reporting.h"
#include "host/outside/local/Journal.h"

// The reporting services' stand-ins, which write to a journal what they would have sent.
namespace tenfold {

class LocalAnalytics final : public AnalyticsService {
 public:
  explicit LocalAnalytics(Journal journal) : journal_(std::move(journal)) {}

  void LogEvent(const std::string& name, const EventParameters& parameters) override {
    journal_.Write("analytics", name, parameters);
  }

 private:
  Journal journal_;
};

class LocalAttribution final : public AttributionService {
 public:
  explicit LocalAttribution(Journal journal) : journal_(std::move(journal)) {}

  void TrackEvent(const std::string& token) override {
    // The token itself serves as the event's name, without parameters.
    if (Enabled()) journal_.Write("attribution", token);
  }

 private:
  Journal journal_;
};

class LocalGameLog final : public GameLogService {
 public:
  explicit LocalGameLog(Journal journal) : journal_(std::move(journal)) {}

  // Kept even while the service is off, so the player is known if it is enabled later.
  void SetPlayer(const Player& player) override { player_ = player; }
  void LogConnection(const std::string& content, Flow flow) override {
    if (!Enabled()) return;
    // Of the player only the channel and version are written, not the member id, nickname or
    // character id. Both are empty until SetPlayer is called.
    journal_.Write("game-log", "connection",
                   {{"content", content},
                    {"flow", flow == Flow::Inward ? "inward" : "outward"},
                    {"channel", player_.channelId},
                    {"version", player_.gameVersion}});
  }

 private:
  Journal journal_;
  Player player_;
};

// Reports no crashes, so it has no use for the id.
class LocalCrashReporter final : public CrashReporter {
 public:
  void SetUserId(const std::string&) override {}
};

}  // namespace tenfold
