/*
 * Holds the state that sprites share and answers most of the MBaseSpriteInfo interface from it.
 * The values sit in one private struct, so that reset can restore them all with a single
 * assignment, and subclasses reach them through accessors and protected setters. Setters that
 * affect filing or resources call hooks that a subclass fills in, while those that affect only the
 * look redraw through the display link. A reused sprite goes through reset before init, because
 * init writes just the type and the id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/Prelude.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"

namespace Tessel {

class AnimationLengths;

// The identity, place and look that map objects and ambient creatures have in common.
class MAbstractSpriteInfo : public MBaseSpriteInfo {
 public:
  void init(MSpriteType spritetype, int spriteid);
  // An override has to call this version too, since the shared state is private and cannot be
  // restored from a subclass.
  virtual void reset();
  virtual void dispose() = 0;

  int SpriteId() const override { return _base.spriteId; }
  MSpriteType SpriteType() const override { return _base.spriteType; }
  int ResId() const override { return _base.resId; }
  int16_t PropertyIndex() const override { return _base.propertyIndex; }
  void SetResAndIndex(int resId, int16_t index) override;
  const std::string& Tag() const override { return _base.tag; }
  void SetTag(const std::string& tag);
  // A layer accepts such a sprite outside its grid.
  bool CreateByStory() const override { return _base.createByStory; }
  void SetCreateByStory(bool byStory) { _base.createByStory = byStory; }
  // The main player is never hidden by fog.
  bool IsMainPlayer() const { return _base.isMainPlayer; }
  void SetIsMainPlayer(bool isMainPlayer);

  int RowIndex() const override { return _base.rowIndex; }
  int ColIndex() const override { return _base.colIndex; }
  void setGridPos(int rowIndex, int colIndex) override;
  float OffsetX() const override { return _base.offsetX; }
  float OffsetY() const override { return _base.offsetY; }
  void setOffset(float offsetx, float offsety) override;
  // The anchor plus the offset: an anchor of 320 and an offset of -12.5 give 307.5.
  float LocalX() const override { return _base.offsetX + static_cast<float>(_base.gridX); }
  float LocalY() const override { return _base.offsetY + static_cast<float>(_base.gridY); }
  bool IsPosDirty() const override { return _base.isPosDirty; }
  void SetIsPosDirty(bool dirty) override { _base.isPosDirty = dirty; }
  void updatePos() override { _display.UpdatePos(); }

  float RotateAngle() const override { return _base.rotateAngle; }
  void setRotateAngle(float rotagl) override;
  // Stays true from the first setRotateAngle until reset, even if the angle set was the one it
  // already had.
  bool RatateChanged() const override { return _base.hasSetRotate; }
  bool RotateIM() const override { return _base.rotateIm; }
  void SetRotateIM(bool immediate) override { _base.rotateIm = immediate; }

  const DisplayLink& Display() const override { return _display; }
  void bindDisplay(MDisplay* display) { _display = display; }
  int DisplayOrder() const override { return _base.displayOrder; }
  void SetDisplayOrder(int order) override;
  bool IsSelect() const override { return _base.isSelect; }
  // Selecting a sprite that is already selected does not redraw it.
  void SetIsSelect(bool select) { ChangeAndRedraw(_base.isSelect, select); }
  bool ForceUpdate() const override { return _base.forceUpdate; }
  void SetForceUpdate(bool force) override { _base.forceUpdate = force; }
  bool StaticDisplay() const override { return _base.staticDisplay; }
  void SetStaticDisplay(bool isStatic) override { _base.staticDisplay = isStatic; }
  float ColorFactor() const override { return _base.colorFactor; }
  void SetColorFactor(float factor) override;
  // The limit that the map file gives this one sprite.
  MVisibleLimit VisibleLimitRT() const { return _base.visibleLimitRT; }
  void SetVisibleLimitRT(MVisibleLimit limit) { _base.visibleLimitRT = limit; }

  const std::string& BuildingStateString() const override { return _base.currState; }
  void SetBuildingState(const std::string& state, bool force) override;
  float GetAniLength(const std::string& clipName) const override;
  void AddBuildingAniState(const std::string& state) override;

  Ref<MBaseSpritePlugin> MainPlugin() const override { return _base.mainPlugin; }
  void setMainPlugin(MBaseSpritePlugin* plugin) override;

 protected:
  // Called after the new id is stored, and only when it differs from the old one.
  virtual void onResIdChanged() = 0;
  virtual void onPropertyIndexChanged() = 0;
  virtual void onTagChanged(const std::string& /*newTag*/, const std::string& /*curTag*/) {}
  // Called on every setGridPos, so the old and new cells may be equal. RowIndex and ColIndex
  // already give the new cell.
  virtual void onGridPosChanged(int oldRow, int oldCol) = 0;

  void SetAnchor(int gridX, int gridY);
  // The lengths are held by reference: a state added through AddBuildingAniState shows up in every
  // sprite that was given the same object.
  void SetAnimations(Ref<AnimationLengths> animations) { _base.animationsDict = std::move(animations); }
  bool IsLazyAI() const { return _base.isLazyAI; }

  template <typename T>
  void ChangeAndRedraw(T& field, const T& value) {
    if (field == value) return;

    // Stored before the redraw, so that the view reads the new value.
    field = value;
    _display.UpdateView();
  }

  // Lies outside State, so reset clears it in a separate step.
  DisplayLink _display;

 private:
  // Everything that `reset` restores.
  struct State {
    int spriteId = 0;
    MSpriteType spriteType = MSpriteType::None;
    int resId = 0;
    int16_t propertyIndex = 0;
    std::string tag;
    bool createByStory = false;
    bool isMainPlayer = false;

    int rowIndex = 0;
    int colIndex = 0;
    float offsetX = 0;
    float offsetY = 0;
    // The anchor in whole map pixels, not a cell; LocalX and LocalY add the offset to it.
    int gridX = 0;
    int gridY = 0;
    bool isPosDirty = false;
    float rotateAngle = 0;
    bool hasSetRotate = false;
    // Starts true, so a new sprite takes its first rotation at once instead of turning to it.
    bool rotateIm = true;

    // A sprite starts hidden and shows only after SetDisplayOrder raises it or it becomes the main
    // player.
    int displayOrder = kDisplayHidden;
    bool isSelect = false;
    bool forceUpdate = false;
    bool staticDisplay = true;
    // The neutral starting point to which a layer's light changes are added.
    float colorFactor = 1;
    MVisibleLimit visibleLimitRT = MVisibleLimit::Always;

    std::string currState;
    // Null until animations are set or a state is added; GetAniLength then answers 0 for every
    // name.
    Ref<AnimationLengths> animationsDict;
    Ref<MBaseSpritePlugin> mainPlugin;
    // A copy of the plugin's answer, taken in setMainPlugin.
    bool isLazyAI = false;
  };

  State _base;
};

}  // namespace Tessel
