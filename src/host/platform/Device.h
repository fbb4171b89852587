#pragma once

#include <string>
#include <vector>

namespace tenfold {

// What the game asks of the machine that it runs on.
class Device {
 public:
  virtual ~Device() = default;

  // Stays the same for a data folder.
  virtual std::string Id() const = 0;
  // "Korean" for a Korean locale, else "English".
  virtual std::string Language() const = 0;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void OpenPage(const std::string& url) = 0;
  virtual void Vibrate() = 0;
  virtual void KeepAwake(bool awake) = 0;
  // Text events arrive only while this is on.
  virtual void SetTextInput(bool on) = 0;
};

// The device of runs without a window: it only notes what was asked of it.
struct RecordingDevice final : Device {
  std::string Id() const override { return id; }
  std::string Language() const override { return language; }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void OpenPage(const std::string& url) override { openedPages.push_back(url); }
  void Vibrate() override { ++vibrations; }
  void KeepAwake(bool awake) override { keptAwake = awake; }
  void SetTextInput(bool on) override { textInput = on; }

  std::string id = "recording-device";
  std::string language = "English";
  std::string clipboard;
  std::vector<std::string> openedPages;
  int vibrations = 0;
  bool keptAwake = false;
  bool textInput = false;
};

}  // namespace tenfold
