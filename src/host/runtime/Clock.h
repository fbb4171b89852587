#pragma once

#include <cstdint>

namespace tenfold {

/// Time as frames see it: real seconds, and game seconds, which pass `scale` times as fast.
class FrameClock {
 public:
  static constexpr float kFixedStep = 0.02f;

  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

  double Now() const { return now_; }
  double RealNow() const { return realNow_; }
  float Delta() const { return delta_; }
  float RealDelta() const { return realDelta_; }
  std::int64_t Frame() const { return frame_; }

  void Advance(float realDelta) {
    realDelta_ = realDelta;
    delta_ = realDelta * scale_;
    realNow_ += realDelta_;
    now_ += delta_;
    ++frame_;
  }

 private:
  float scale_ = 1;
  float delta_ = 0;
  float realDelta_ = 0;
  double now_ = 0;
  double realNow_ = 0;
  std::int64_t frame_ = 0;
};

/// The running game's frame clock.
FrameClock& GameClock();

struct LocalTime {
  int year;
  int month;    // 1 to 12
  int day;      // 1 to 31
  int weekday;  // Sunday is 0
  int hour;
  int minute;
  int second;
};

/// The device's calendar clock.
class WallClock {
 public:
  virtual ~WallClock() = default;

  /// Seconds since 1970 UTC.
  virtual double Now() const = 0;
  /// Seconds by which the local time zone is ahead of UTC at that moment.
  virtual int ZoneOffset(double moment) const = 0;

  LocalTime Local() const { return Local(Now()); }
  LocalTime Local(double moment) const;
};

class SystemClock final : public WallClock {
 public:
  double Now() const override;
  int ZoneOffset(double moment) const override;
};

/// A clock in UTC that moves only when told to.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(double now) : now_(now) {}

  double Now() const override { return now_; }
  int ZoneOffset(double) const override { return 0; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace tenfold
