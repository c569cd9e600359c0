#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Tessel {

// Names a font for the texts that refer to it.
class UIFont : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Font> UseFont;
};

// A text that shows its key's text in the current language, whatever is written to it. With localization off it is a
// plain text. It may take its colour and size from the game's presets.
class LocalizationText : public Text {
 public:
  // clang-format off
  enum class CustomColor {
    None = -1,
    Main_Color_1, Main_Color_2, Main_Color_3, Main_Color_4, Main_Color_5, Main_Color_6,
    Spe_Color_1, Spe_Color_2, Spe_Color_3, Spe_Color_4, Spe_Color_5, Spe_Color_6, Spe_Color_7, Spe_Color_8, Spe_Color_9,
  };
  // clang-format on
  enum class CustomFSize { None = -1, FontSize_1, FontSize_2, FontSize_3, FontSize_4, FontSize_5 };

  const std::string& GetText() override;
  bool IsOpenLocalize() const { return _isOpenLocalize; }
  void SetIsOpenLocalize(bool open);
  // Applies the presets. True when that changed anything.
  bool ChangeFontColorAndSize();

  void Describe(Fields& fields) override;

  // A GameText id, or any other text, which shows as it is.
  std::string KeyString;
  CustomColor cusColor = CustomColor::None;
  CustomFSize cusSize = CustomFSize::None;
  Handle<UIFont> CustomFont;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLocalize();

  bool _isOpenLocalize = true;
};

// Templates give the presets by their numbers.
bool ParseField(std::string_view text, LocalizationText::CustomColor& color);
bool ParseField(std::string_view text, LocalizationText::CustomFSize& size);

}  // namespace Tessel
