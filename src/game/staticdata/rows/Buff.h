/*
 * Describes one buff as a row of static data: its kind, how long it lasts, its pictures,
 * parameters and texts. DeclareColumns passes the private fields to the column list, and the
 * getters read them without changing them.
 */
#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A buff; ids start at 900000.
class Buff final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 32;
  int DataType() const override { return DATA_TYPE; }

  // A BuffType.
  int getBuffType() const { return _buffType; }

  // In seconds; below 1: permanent.
  int getBuffDuration() const { return _buffDuration; }

  // Names "UI/explore/explore_pic<name>".
  const std::string& getMainIcon() const { return _mainIcon; }

  int getIcon() const { return _icon; }

  // For PhySave: [percent saved].
  const std::vector<int>& getBuffPara() const { return _buffPara; }
  int getBuffParaCount() const { return CountOf(_buffPara); }
  // For a PhySave buff with [20], index 0 is the 20 percent saved.
  int getBuffPara(int idx) const { return ElementOf(_buffPara, idx); }

  const std::vector<int>& getTextDesc() const { return _textDesc; }
  int getTextDescCount() const { return CountOf(_textDesc); }
  int getTextDesc(int idx) const { return ElementOf(_textDesc, idx); }

  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("buffType", _buffType);
    column("buffDuration", _buffDuration);
    column("mainIcon", _mainIcon, Refers::BuffPicture);
    column("icon", _icon, Refers::Icon);
    column("buffPara", _buffPara);
    column("textDesc", _textDesc, Refers::Text);
    // The string is the column's name and differs from the field's, so renaming the field must
    // leave it alone.
    column("_desc", _note);
  }

  int _buffType = 0;
  // A row that gets no value here stays at 0, which is below 1 and so means permanent.
  int _buffDuration = 0;
  std::string _mainIcon;
  int _icon = 0;
  std::vector<int> _buffPara;
  std::vector<int> _textDesc;
  std::string _note;
};

}  // namespace Tessel
