#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;
enum class Key;

// A text that the player edits. The placeholder shows while it is empty.
class InputField : public Selectable {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  const Handle<Text>& Label() const { return _label; }
  const Handle<Graphic>& Placeholder() const { return _placeholder; }

  bool IsFocused() const { return _focused; }
  void Focus();

  void OnPointerDown(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  void Describe(Fields& fields) override;

  Signal<const std::string&> onValueChanged;
  // The focus has left it, by Return, Escape or a press elsewhere.
  Signal<const std::string&> onEndEdit;

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void OnRectChanged() override { Refresh(); }

 private:
  std::u32string Accepted(std::string_view text, size_t kept) const;
  void Insert(std::string_view text);
  void Erase(size_t index);
  void Strike(Key key);
  void Commit(std::u32string_view characters, size_t caret);
  void MoveCaret(size_t caret);
  bool Fits(std::u32string_view characters) const;
  void Refresh();
  void ShowCaret();

  std::string _text;
  Handle<Text> _label;
  Handle<Graphic> _placeholder;
  int _characterLimit = 0;
  bool _multiLine = false;

  bool _focused = false;
  size_t _caret = 0;  // in characters, as is the next
  size_t _firstShown = 0;
  float _caretMovedAt = 0;
};

}  // namespace engine
