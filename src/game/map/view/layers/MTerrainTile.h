#pragma once

#include "engine/render/Tilemap.h"
#include "game/Prelude.h"
#include "game/map/model/MDisplay.h"

namespace Tessel {

class MSpriteInfo;

// A tile that its tilemap plays frame by frame. Without frames it shows nothing.
class AnimatedTile : public Tile {
 public:
  void setAnimationSprites(std::vector<Ref<Sprite>> sprites) { frames = std::move(sprites); }
};

// One tile of a layer's tilemap. Its sprite keeps it alive, so it holds the sprite by `Handle`.
class MTerrainTile : public Object, public MDisplay {
 public:
  void bindData(MSpriteInfo& spinfo, Handle<Tilemap> map);
  Handle<MSpriteInfo> Data() const { return _data; }

  void updateView() override;
  void updatePos() override {}
  void disposeView() override { Put(nullptr); }
  Handle<Node> DisplayObject() override { return nullptr; }

 private:
  void Put(Ref<Tile> tile);

  Handle<MSpriteInfo> _data;
  Handle<Tilemap> _map;
  int _renderTileId = -1;
};

}  // namespace Tessel
