/*
 * Types out a text by showing ever longer prefixes of it. WordByWord only stores the text; the
 * next OnUpdate splits it into letters, each with its end offset in the tagged source, and then
 * reveals those that are due. Tags of simple spans never become letters, so they take no typing
 * time. Finish ends the run, either after the last letter or early on request.
 */
#include "game/ui/widgets/TypewriterEffect.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace Tessel {
namespace {

constexpr std::string_view kColorTagStart = "<color=#";
// The size is 17: 8 for the start, 8 hex digits and the closing bracket.
constexpr size_t kColorTagLength = std::string_view("<color=#rrggbbaa>").size();
constexpr size_t kNone = std::string_view::npos;

const ComponentType<TypewriterEffect> kType("TypewriterEffect");

// An opening tag, content without tags, and a closing tag.
struct Span {
  size_t begin;
  size_t contentBegin;
  size_t contentEnd;
  size_t end;
};

std::optional<Span> FindSpan(std::string_view text, size_t from) {
  for (size_t begin = text.find('<', from); begin != kNone; begin = text.find('<', begin + 1)) {
    const size_t opened = text.find('>', begin);
    const size_t contentEnd = text.find('<', opened);
    const size_t closed = text.find('>', contentEnd);
    // A failed find passes npos on to the finds after it, so this one test covers all three.
    if (closed == kNone) break;
    // In nested tags the outer one is followed by another opening tag and is passed over, so for
    // <b><i>x</i></b> the span found is the inner one.
    if (text[contentEnd + 1] == '/') return Span{begin, opened + 1, contentEnd, closed + 1};
  }
  return std::nullopt;
}

double RealSeconds() {
  return static_cast<double>(Clock::RealMilliseconds()) / 1000;
}

}  // namespace

void TypewriterEffect::Describe(Fields& fields) {
  fields.Add("charsPerSecond", charsPerSecond);
  fields.Add("delayOnSpace", delayOnSpace);
}

Text& TypewriterEffect::Label() const {
  return *GetNode().GetComponent<Text>();
}

// A text that was given before the first frame may have been shown in full already.
void TypewriterEffect::OnStart() {
  if (_val.empty()) Label().SetText("");
}

void TypewriterEffect::WordByWord(std::string content) {
  // Comes before _val changes, so the old text is the one shown and its onFinished fires first.
  QuickShow();
  _val = std::move(content);
  _reset = true;
  _active = true;
}

void TypewriterEffect::QuickShow() {
  _reset = false;
  Finish();
}

void TypewriterEffect::Finish() {
  if (!_active) return;

  // Cleared before the signal, so a handler may call WordByWord without finishing this text a
  // second time.
  _active = false;
  if (!_reset) Label().SetText(_val);
  onFinished();
}

void TypewriterEffect::OnUpdate() {
  if (!_active) return;
  if (_reset) Restart();

  while (_currentOffset < _letters.size() && _nextChar <= RealSeconds()) RevealNext();
  // An empty text has no letters, so it finishes in the frame it starts.
  if (_currentOffset == _letters.size()) Finish();
}

void TypewriterEffect::Restart() {
  _reset = false;
  _nextChar = 0;
  _currentOffset = 0;
  _letters.clear();
  Label().SetText("");
  Label().IsRichText() ? ReplaceCharInTag() : AddLetters(0, _val.size(), /*isInSpan=*/false);
}

void TypewriterEffect::AddLetters(size_t begin, size_t end, bool isInSpan) {
  while (begin < end) {
    const char32_t code = NextCharacter(_val, begin);
    // NextCharacter has moved begin past the character by now, so the value stored is where the
    // character ends.
    _letters.push_back({code, begin, isInSpan});
  }
}

void TypewriterEffect::ReplaceCharInTag() {
  size_t copied = 0;
  // NOLINTBEGIN(bugprone-unchecked-optional-access): the loop's condition tests it.
  while (const std::optional<Span> span = FindSpan(_val, copied)) {
    AddLetters(copied, span->begin, /*isInSpan=*/false);
    AddLetters(span->contentBegin, span->contentEnd, /*isInSpan=*/true);
    copied = span->end;
  }
  // NOLINTEND(bugprone-unchecked-optional-access)
  AddLetters(copied, _val.size(), /*isInSpan=*/false);
}

// Steps over a colour tag that belongs to no simple span, so that it never shows in part.
bool TypewriterEffect::ParseSymbol() {
  if (_letters.size() - _currentOffset < kColorTagLength) return false;

  const auto tag = _letters.begin() + _currentOffset;
  const auto matches = [](char wanted, const Letter& letter) { return letter.code == static_cast<char32_t>(wanted); };
  if (!std::equal(kColorTagStart.begin(), kColorTagStart.end(), tag, matches)) return false;
  // The eight characters between the start and this bracket are not checked.
  if (tag[kColorTagLength - 1].code != '>') return false;

  _currentOffset += kColorTagLength;
  return true;
}

void TypewriterEffect::RevealNext() {
  const float pause = _letters[_currentOffset].code == ' ' ? delayOnSpace : 0;
  while (ParseSymbol()) continue;
  // Skipped tags may have reached the end of the text, where one more step would go past the last
  // letter.
  _currentOffset = std::min(_currentOffset + 1, _letters.size());
  // Counts from the previous due time, not from now, so a slow frame catches up: at 150 a second,
  // a frame of 1/60 s reveals two or three letters. The max keeps a rate of 0 from dividing by
  // zero.
  _nextChar = (_nextChar == 0 ? RealSeconds() : _nextChar) + (1.0 / std::max(charsPerSecond, 1) + pause);

  const Letter& last = _letters[_currentOffset - 1];
  // The prefix stops before the span's own closing tag, so one is added: after b in
  // a<color=#ff0000ff>bc</color> the label holds a<color=#ff0000ff>b</color>.
  Label().SetText(_val.substr(0, last.end) + (last.isInSpan ? "</color>" : ""));
}

}  // namespace Tessel
