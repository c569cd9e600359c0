#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A text that the player reads, in each language. "{0}" to "{3}" are parameters, a backslash and "n" is a line break,
// and "&" starts a new page in conversations.
class GameText final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 2;
  int DataType() const override { return DATA_TYPE; }

  const std::string& getText_CH() const { return _text_CH; }
  const std::string& getText_EN() const { return _text_EN; }
  const std::string& get_desc() const { return _note; }
  const std::string& get_desc2() const { return _note2; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("text_CH", _text_CH);
    column("text_EN", _text_EN);
    column("_desc", _note);
    column("_desc2", _note2);
  }

  std::string _text_CH;
  std::string _text_EN;
  std::string _note;
  std::string _note2;
};

}  // namespace Tessel
