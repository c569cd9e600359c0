#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace Tessel {

// Reveals the text beside it character by character, in real time. Coloured spans keep their colour while they grow.
class TypewriterEffect : public Component {
 public:
  // Finishes the text that is being typed, and starts on this one in the next frame.
  void WordByWord(std::string content);
  // Both show the whole text at once, except that `Finish` shows nothing of a text that has yet to start.
  void QuickShow();
  void Finish();
  bool isActive() const { return _active; }

  void Describe(Fields& fields) override;

  int charsPerSecond = 150;
  // Seconds.
  float delayOnSpace = 0;
  Signal<> onFinished;

 private:
  // A character to reveal, and where it ends in the text with its tags.
  struct Letter {
    char32_t code;
    size_t end;
    bool isInSpan;
  };

  void OnStart() override;
  void OnUpdate() override;

  Text& Label() const;
  void Restart();
  void AddLetters(size_t begin, size_t end, bool isInSpan);
  void ReplaceCharInTag();
  bool ParseSymbol();
  void RevealNext();

  std::string _val;
  std::vector<Letter> _letters;
  size_t _currentOffset = 0;
  // The real time, in seconds, at which the next character is due; 0 before the first. A double, as a float of seconds
  // no longer tells one character from the next once the program has run for weeks.
  double _nextChar = 0;
  bool _reset = false;
  bool _active = false;
};

}  // namespace Tessel
