/*
 * Keeps a text in step with the current language and applies the preset font, colour and size.
 * Templates supply the key and presets through Describe, and the start applies the presets. While
 * enabled with localization on, the text listens for language changes and looks its key up again;
 * GetText also looks it up on each read.
 */
#include "game/ui/widgets/LocalizationText.h"

#include <array>

#include "engine/scene/Fields.h"
#include "engine/ui/Font.h"
#include "game/framework/util/GameUtil.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/LocalizationManager.h"

namespace Tessel {
namespace {

// Indexed by CustomColor and CustomFSize.
constexpr std::array<std::string_view, 15> ColorStrArr = {"#865f4a", "#a18468", "#a57f5d", "#cdb299", "#ecdfd5",
                                                          "#ffffff", "#394189", "#7464c6", "#feffb0", "#ff4236",
                                                          "#ff7800", "#a0ccb3", "#faf7e4", "#ffea03", "#f78392"};
constexpr std::array FontSizeArr = {55, 38, 55, 43, 36};

const ComponentType<UIFont> kFontType("UIFont");
const ComponentType<LocalizationText> kType("LocalizationText");

template <class Preset>
bool ParsePreset(std::string_view text, Preset& preset, int count) {
  // Accepts -1, which means no preset, up to count - 1: with 15 colours, 14 passes and 15 is
  // refused. The lookups by `at` rely on this range. On failure the preset keeps its value.
  const std::optional<int> number = TryParseInt(text);
  if (!number || *number < -1 || *number >= count) return false;

  preset = static_cast<Preset>(*number);
  return true;
}

}  // namespace

bool ParseField(std::string_view text, LocalizationText::CustomColor& color) {
  return ParsePreset(text, color, Count(ColorStrArr));
}

bool ParseField(std::string_view text, LocalizationText::CustomFSize& size) {
  return ParsePreset(text, size, Count(FontSizeArr));
}

void UIFont::Describe(Fields& fields) {
  fields.Add("UseFont", UseFont);
}

void LocalizationText::Describe(Fields& fields) {
  Text::Describe(fields);
  fields.Add("key", KeyString);
  fields.Add("localize", _isOpenLocalize);
  fields.Add("cusColor", cusColor);
  fields.Add("cusSize", cusSize);
  fields.Add("customFont", CustomFont);
}

void LocalizationText::OnStart() {
  Text::OnStart();
  if (CustomFont) SetFont(CustomFont->UseFont);
  ChangeFontColorAndSize();
}

void LocalizationText::OnEnable() {
  Text::OnEnable();
  if (_isOpenLocalize) LocalizationManager::OnLocalize.Add({this, &LocalizationText::OnLocalize});
}

void LocalizationText::OnDisable() {
  Text::OnDisable();
  // Removed without testing the flag, since localization may have been switched off after OnEnable
  // subscribed.
  LocalizationManager::OnLocalize.Remove({this, &LocalizationText::OnLocalize});
}

bool LocalizationText::ChangeFontColorAndSize() {
  const Color oldColor = GetColor();
  const int oldSize = FontSize();
  if (cusColor != CustomColor::None) {
    SetColor(GameUtil::HexToColorRGB(ColorStrArr.at(static_cast<size_t>(cusColor)), oldColor));
  }
  if (cusSize != CustomFSize::None) SetFontSize(FontSizeArr.at(static_cast<size_t>(cusSize)));
  // Compares the results, so a preset equal to what the text already had counts as no change.
  return GetColor() != oldColor || FontSize() != oldSize;
}

const std::string& LocalizationText::GetText() {
  // Overwrites whatever was stored, so text set by hand does not survive a read while localization
  // is on.
  if (_isOpenLocalize) _text = Localization::Get(KeyString);
  return _text;
}

void LocalizationText::SetIsOpenLocalize(bool open) {
  _isOpenLocalize = open;
  // Switching on shows the key's text at once; switching off leaves the last text standing, as
  // OnLocalize then does nothing.
  OnLocalize();
}

void LocalizationText::OnLocalize() {
  // Without a key the text on display is left alone.
  if (_isOpenLocalize && !KeyString.empty()) SetText(Localization::Get(KeyString));
}

}  // namespace Tessel
