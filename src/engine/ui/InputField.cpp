/*
 * Edits one string from typed text, key strokes and presses, and shows the part around the caret
 * in a label. Edits pass through Commit, which stores the text, moves the caret, refreshes the
 * label and then tells the listeners. The text is kept as UTF-8 but the caret and the first shown
 * position count characters, so it is decoded wherever they are applied. The label doubles as the
 * measuring tool for what fits, so its content is provisional until Refresh ends.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const ComponentType<InputField> kInputFieldType("InputField");

constexpr float kBlinkSeconds = 1;

// The first number in low..high that passes a test which, once true, stays true; `high` when none before it does.
template <class Test>
size_t FirstThat(size_t low, size_t high, Test test) {
  // `high` itself is never tested. For a test that holds from 5 on, 0..8 tries 4, 6 and 5, and
  // returns 5.
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (test(middle)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

}  // namespace

void InputField::SetText(std::string_view text) {
  // Nothing of the old text is kept, so the whole character limit is available.
  const std::u32string characters = Accepted(text, 0);
  Commit(characters, characters.size());
}

void InputField::Focus() {
  if (!CanAct()) return;

  EventSystem::Select(&GetNode());
  // Return and Escape end the editing without changing the selection, so the node may still be the
  // selected one. This call gives the focus back in that case, and does nothing if the field
  // already has it.
  OnSelect();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  const bool wasFocused = _focused;
  Focus();
  // The press that gives the focus leaves the caret at the end, where OnSelect put it; only later
  // presses place it. The label counts from its own first character, hence the offset.
  if (!wasFocused || !_label) return;

  MoveCaret(_firstShown + _label->CaretIndexAt(Canvas::ScreenToLocal(_label->GetNode(), event.position)));
}

void InputField::OnSelect() {
  if (_focused || !CanAct()) return;

  _focused = true;
  MoveCaret(DecodeUtf8(_text).size());
}

void InputField::OnDeselect() {
  // Clearing the flag first makes a second call do nothing, so onEndEdit is sent once per focus,
  // and lets Refresh go back to the start of the text.
  if (!std::exchange(_focused, false)) return;

  Refresh();
  onEndEdit(std::string(_text));
}

void InputField::OnUpdateSelected() {
  if (!_focused) return;

  if (!Input::TypedText().empty()) Insert(Input::TypedText());
  for (const Key key : Input::KeyStrokes()) {
    // Return or Escape can end the focus partway through; the strokes after it are dropped.
    if (_focused) Strike(key);
  }
  ShowCaret();
}

void InputField::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("text", _text);
  fields.Add("label", _label);
  fields.Add("placeholder", _placeholder);
  fields.Add("characterLimit", _characterLimit);
  fields.Add("multiLine", _multiLine);
}

// Disabling drops the focus without sending onEndEdit.
void InputField::OnDisable() {
  _focused = false;
  ShowCaret();
}

// What the field takes of a text, when it keeps that many characters of its own.
std::u32string InputField::Accepted(std::string_view text, size_t kept) const {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [&](char32_t code) { return code < ' ' && !(code == '\n' && _multiLine); });
  if (_characterLimit <= 0) return characters;

  const auto limit = static_cast<size_t>(_characterLimit);
  // With a limit of 10 and 8 characters kept, 2 are taken. The inner min stops the unsigned
  // subtraction from wrapping when the text is already over the limit.
  return characters.substr(0, limit - std::min(kept, limit));
}

void InputField::Insert(std::string_view text) {
  std::u32string characters = DecodeUtf8(_text);
  const std::u32string added = Accepted(text, characters.size());
  Commit(characters.insert(_caret, added), _caret + added.size());
}

// At the end of the text this removes nothing, so no change is reported.
void InputField::Erase(size_t index) {
  Commit(DecodeUtf8(_text).erase(index, 1), index);
}

void InputField::Strike(Key key) {
  const bool withControl = Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl);
  switch (key) {
    case Key::Backspace: return _caret > 0 ? Erase(_caret - 1) : void();
    case Key::Delete: return Erase(_caret);
    case Key::LeftArrow: return MoveCaret(_caret > 0 ? _caret - 1 : 0);
    case Key::RightArrow: return MoveCaret(_caret + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(SIZE_MAX);
    case Key::Return: return _multiLine ? Insert("\n") : OnDeselect();
    case Key::Escape: return OnDeselect();
    case Key::V: return withControl ? Insert(Application::ClipboardText()) : void();
    default: return;
  }
}

void InputField::Commit(std::u32string_view characters, size_t caret) {
  const std::string text = EncodeUtf8(characters);
  // Listeners run last, when text, caret and label agree. They get the local copy, which stays as
  // it is even if one of them sets the text again.
  const bool changed = text != std::exchange(_text, text);
  MoveCaret(caret);
  if (changed) onValueChanged(text);
}

void InputField::MoveCaret(size_t caret) {
  // Keeps the caret within 0..size, which Insert and Erase rely on and which lets End pass
  // SIZE_MAX. The new time makes the caret light up at once after a move.
  _caret = std::min(caret, DecodeUtf8(_text).size());
  _caretMovedAt = Clock::RealTime();
  Refresh();
}

// Leaves the characters in the label. One line always fits in height.
bool InputField::Fits(std::u32string_view characters) const {
  const Vec2 room = _label->GetRectTransform().Size();
  _label->SetText({});
  const float oneLine = _label->PreferredHeight();

  _label->SetText(EncodeUtf8(characters));
  return _multiLine ? _label->PreferredHeight() <= std::max(room.y, oneLine) : _label->PreferredWidth() <= room.x;
}

// The label shows the stretch around the caret that fits in it.
void InputField::Refresh() {
  if (_placeholder) _placeholder->SetEnabled(_text.empty());
  if (!_label) return;

  _label->SetRichText(false);
  _label->SetWraps(_multiLine);

  const std::u32string characters = DecodeUtf8(_text);
  const auto stretch = [&](size_t from, size_t to) { return std::u32string_view(characters).substr(from, to - from); };
  const size_t size = characters.size();
  const size_t caret = _focused ? _caret : 0;

  // The first start from which the rest of the text fits. Starting no later than this fills the
  // label again after characters are deleted.
  const size_t showsEnd = FirstThat(0, size, [&](size_t from) { return Fits(stretch(from, size)); });
  const size_t earliest = std::min({_firstShown, caret, showsEnd});
  // Moves the start right just until the caret fits. With 20 equal characters, room for 8, the
  // caret at 15 and an old start of 0, the start becomes 7, and the end below stays at 15.
  _firstShown = FirstThat(earliest, caret, [&](size_t from) { return Fits(stretch(from, caret)); });
  const size_t end = FirstThat(caret, size, [&](size_t to) { return !Fits(stretch(_firstShown, to + 1)); });

  // The searches leave their last trial in the label, so the chosen stretch has to be set again.
  _label->SetText(EncodeUtf8(stretch(_firstShown, end)));
  ShowCaret();
}

void InputField::ShowCaret() {
  if (!_label) return;

  const bool isLit = _focused && std::fmod(Clock::RealTime() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
  // Lit for the first half of each period since the last move. The start never passes the caret of
  // a focused field, so the subtraction can't wrap.
  _label->SetCaret(isLit ? std::optional(_caret - _firstShown) : std::nullopt);
}

}  // namespace engine
