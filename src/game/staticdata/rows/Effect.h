#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A frame-by-frame sprite animation. Frame k, counted from 0, is the sprite "<resPath>/<resName>_<k>".
class Effect final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 18;
  int DataType() const override { return DATA_TYPE; }

  const std::string& getResPath() const { return _resPath; }
  const std::string& getResName() const { return _resName; }

  // 1: repeats.
  int getLoop() const { return _loop; }

  // The number of frames.
  int getFrame() const { return _frame; }

  // Frames a second.
  int getFrameRate() const { return _frameRate; }

  // Milliseconds before the first frame.
  int getDelay() const { return _delay; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("resPath", _resPath);
    column("resName", _resName);
    column("loop", _loop);
    column("frame", _frame);
    column("frameRate", _frameRate);
    column("delay", _delay);
  }

  std::string _resPath;
  std::string _resName;
  int _loop = 0;
  int _frame = 0;
  int _frameRate = 0;
  int _delay = 0;
};

}  // namespace Tessel
