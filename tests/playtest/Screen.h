#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/Canvas.h"

/// What a player can see and reach on the running game's canvas.
///
/// Objects are picked by a path of names, of which any may be skipped: "QuitMgr/Stay" is an object named Stay
/// anywhere below one named QuitMgr. A popup is named after its class and a list's row after its entry, as in
/// "MailMgr/0/Claim". In place of a name, a text in single quotes picks the label that shows it.
namespace tenfold::screen {

/// The picture of a popup's panel.
inline constexpr std::string_view kPanelLook = "Panel";
/// What lies behind a cover of the screen this dark is put aside, not there to be read.
inline constexpr float kDimmed = 0.25f;

struct Control {
  Ref<Widget> widget;
  glm::vec2 point;  // Where a tap reaches it.
};

/// The frontmost visible widget on that path, or null.
Widget* Find(std::string_view path);
/// Whether an object on that path is visible.
bool Shows(std::string_view path);
/// Whether a visible label contains the text.
bool Reads(std::string_view text);
/// Where a tap reaches the control on that path (or the one it is part of); nothing while it is covered or away.
std::optional<glm::vec2> Reach(std::string_view path);
/// Every control that a tap can reach, from back to front.
std::vector<Control> Controls();
/// The controls within reach and the texts in front, a line each.
std::string Describe();

/// What a player sees, from back to front: the widgets from the topmost one that covers the whole screen and darkens
/// it, those that follow the world among them, less those too faint to see. A cover that only catches taps hides
/// nothing.
std::vector<PlacedWidget> Visible();
/// Whether the widget puts a picture or letters on the screen.
bool Draws(const PlacedWidget& placed);

/// What a player would frown at in front of the topmost dimmed layer: text that overflows, overlaps or leaves the
/// screen, a placeholder, a missing picture, a button that is covered, off the screen or too small; two controls on
/// top of each other; a popup that hardly dims the game or whose parts stand apart from its panel; a list's chosen
/// entry cut off by the list; a pointer beside a lifted control that does not point where to tap it. What needs the
/// picture itself is sight's to see.
std::vector<std::string> Faults();

}  // namespace tenfold::screen
