/*
 * Keeps one line of typed text and mirrors it in a child label. Typing, erasing and outside calls
 * all pass through SetText, which filters, cuts and stores the text and then updates label and
 * hint together. A tap takes the canvas focus, which decides whether the frame and caret are
 * drawn, and disabling the field gives it back.
 */
#include "host/ui/TextField.h"

#include "host/runtime/Clock.h"
#include "host/runtime/Service.h"
#include "host/runtime/markup/Loader.h"
#include "host/ui/Canvas.h"
#include "host/ui/Pictures.h"

namespace tenfold {
namespace {

const LayoutTag kTextFieldTag("text-box", [](LayoutNode& node) { node.Add<TextField>().ReadAttributes(node); });

}  // namespace

void TextField::SetText(std::string_view text) {
  std::u32string letters = DecodeUtf8(text);
  // Filtering comes before the cut, so dropped letters use up none of the limit: "12a3" with
  // digits only and a limit of 3 becomes "123". Otherwise control characters go, line breaks among
  // them.
  std::erase_if(letters, [this](char32_t letter) { return digitsOnly ? letter < '0' || letter > '9' : letter < ' '; });
  if (limit > 0 && std::ssize(letters) > limit) letters.resize(limit);
  text_ = EncodeUtf8(letters);
  label_->SetText(text_);
  if (hint_) hint_->SetShown(text_.empty());
}

void TextField::Type(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Submit) {
    // Focus goes first, so that a submit handler can focus another field without losing it again.
    Service<Canvas>().Focus(nullptr);
    onSubmit();
    return;
  }
  // Decoded before erasing, so that a whole code point goes and not just its last byte.
  std::u32string letters = DecodeUtf8(text_ + event.text);
  if (event.kind == InputEvent::Kind::Erase && !letters.empty()) letters.pop_back();
  SetText(EncodeUtf8(letters));
  onChange();
}

void TextField::Draw(Painter& painter) {
  Sprite::Draw(painter);
  if (Service<Canvas>().Focused() != this) return;
  const Pictures& pictures = Service<Pictures>();
  painter.Picture(*pictures.FindSprite("Selection"), Bounds().Grown(4), {});
  // The caret shows for the first 0.6 of each second of real time.
  if (std::fmod(GameClock().RealNow(), 1.0) > 0.6) return;
  const float end = label_->Owner().position.x + (text_.empty() ? 0 : label_->Layout().extent.max.x);
  painter.Picture(*pictures.FindSprite("White"), Rect::Around({end + 2, 0}, {2, label_->style.size}), {label_->color});
}

void TextField::Tap() {
  Service<Canvas>().Focus(this);
  Sprite::Tap();
}

void TextField::OnDisable() {
  if (Service<Canvas>().Focused() == this) Service<Canvas>().Focus(nullptr);
}

void TextField::ReadAttributes(LayoutNode& node) {
  Sprite::ReadAttributes(node);
  node.Read("limit", limit);
  node.Read("digits", digitsOnly);
  onChange = node.Handler("change");
  onSubmit = node.Handler("submit");
  // The label and hint are children, so they can be looked up only once those are built. SetText
  // needs the label, but can do without a hint.
  node.AfterChildren([this, &node] {
    Object* text = Owner().FindNamed("Text");
    if (!text) node.Fail("needs a label named Text");
    label_ = text->Find<Label>();
    hint_ = Owner().FindNamed("Hint");
  });
}

}  // namespace tenfold
