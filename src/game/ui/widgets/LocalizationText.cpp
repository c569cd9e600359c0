#include "game/ui/widgets/LocalizationText.h"

#include <array>

#include "engine/scene/Fields.h"
#include "engine/ui/Font.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/LocalizationManager.h"

namespace Tessel {
namespace {

constexpr std::array<uint32_t, 15> kPresetColors = {0x865f4a, 0xa18468, 0xa57f5d, 0xcdb299, 0xecdfd5,
                                                    0xffffff, 0x394189, 0x7464c6, 0xfeffb0, 0xff4236,
                                                    0xff7800, 0xa0ccb3, 0xfaf7e4, 0xffea03, 0xf78392};
constexpr std::array kPresetSizes = {55, 38, 55, 43, 36};

const ComponentType<UIFont> kFontType("UIFont");
const ComponentType<LocalizationText> kType("LocalizationText");

template <class Preset>
bool ParsePreset(std::string_view text, Preset& preset, int count) {
  const std::optional<int> number = TryParseInt(text);
  if (!number || *number < -1 || *number >= count) return false;

  preset = static_cast<Preset>(*number);
  return true;
}

}  // namespace

bool ParseField(std::string_view text, LocalizationText::CustomColor& color) {
  return ParsePreset(text, color, Count(kPresetColors));
}

bool ParseField(std::string_view text, LocalizationText::CustomFSize& size) {
  return ParsePreset(text, size, Count(kPresetSizes));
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
  LocalizationManager::OnLocalize.Remove({this, &LocalizationText::OnLocalize});
}

bool LocalizationText::ChangeFontColorAndSize() {
  const Color oldColor = GetColor();
  const int oldSize = FontSize();
  if (cusColor != CustomColor::None) SetColor(Color::FromRgb(kPresetColors.at(static_cast<size_t>(cusColor))));
  if (cusSize != CustomFSize::None) SetFontSize(kPresetSizes.at(static_cast<size_t>(cusSize)));
  return GetColor() != oldColor || FontSize() != oldSize;
}

const std::string& LocalizationText::GetText() {
  if (_isOpenLocalize) _text = Localization::Get(KeyString);
  return _text;
}

void LocalizationText::SetIsOpenLocalize(bool open) {
  _isOpenLocalize = open;
  OnLocalize();
}

void LocalizationText::OnLocalize() {
  if (_isOpenLocalize && !KeyString.empty()) SetText(Localization::Get(KeyString));
}

}  // namespace Tessel
