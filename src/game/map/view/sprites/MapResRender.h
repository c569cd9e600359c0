#pragma once

#include "game/Prelude.h"
#include "game/map/view/sprites/BaseSpriteRender.h"
#include "game/map/view/sprites/RendererSet.h"

namespace engine {
class PolygonCollider;
}  // namespace engine

namespace Tessel {

class GNightPointLight;
class IComp;
class MapObjectProperty;
class MSpriteInfo;
class ObjHudNode;

// Draws a map resource, and is the base of the other renderers. It sorts, greys and outlines the loaded models, gives
// the full one the components that its marker nodes ask for, and hands both back to the object cache at the end.
class MapResRender : public BaseSpriteRender {
 public:
  void buildDisplay() override;
  void updateDisplay() override;
  void DisposeDisPlay(Action callBack) override;
  void ForceUpdateDisOrder() override;

  void OnEditStart() override;
  void OnEditEnd() override;
  void OnEditStateChange(int c, const std::string& layerName) override;
  void OnLight() override { SetLit(true); }
  void OnUnLight() override { SetLit(false); }

  Vec3 GetMaxPos() const override;
  Vec3 GetMinPos() const override;
  void SetVisible(bool visible) override;
  Handle<Node> GetRenderFullObject() const override { return _full.instance; }

  // Plays the tween effect that the sprite asks for.
  void UpdateEffect();

  // For the render components. A list that does not exist is empty.
  Handle<Node> GetCurrShowObject() const;
  const Renderers& GetCurrShowRender() const;
  const Renderers& GetCurrShowRenderDispose() const { return _full.renderers.List(); }
  // Those of the crops, eggs or orders.
  const Renderers& GetCompRenders() const;
  Color GetRendererOriColor(const Renderer& renderer) const { return _full.renderers.AuthoredColor(renderer); }
  const std::vector<Handle<PolygonCollider>>& GetAllColliders() const { return _allColliders; }
  Ref<MapObjectProperty> CurrMapObj() const { return _currMapObj; }
  // The current order of the full model's topmost renderer.
  int GetMaxSort() const;

 protected:
  struct Looks {
    Ref<MapObjectProperty> full;
    Ref<MapObjectProperty> half;
    std::vector<int> footOffset;  // Map pixels up and, if given, to the right.
  };

  // What the tables say of the sprite. Reports why when there is no full model.
  virtual Looks FindLooks() const;
  static Ref<MapObjectProperty> FindHalfModel(int halfId);
  void OnMapResLoadOK(Node& go, ModelKind kind) override;
  Handle<ObjHudNode> AnchorNode() const;

 private:
  static constexpr int kNoLevel = -1;

  struct Model {
    bool IsActive() const;
    void SetActive(bool active) const;

    Handle<Node> instance;
    RendererSet renderers;
    Handle<ObjHudNode> hud;
    int appliedLevel = kNoLevel;  // The fog level at which its orders were last set.
  };

  struct Components {
    Ref<IComp> select, night, state, avatar, crops, eggs, orders, pigeon, colliders, airship, quality;
  };

  void Adopt(Model& model, Node& go);
  void InitFootprint(Node& go) const;
  void Rebuild();
  void UpdateDis(Model& shown, const Model& hidden);
  void ApplySortingLayers(const Model& model);
  void HanlderBeBlock();
  void SetLit(bool isLit);
  void ShowState(int c, const std::string& layerName);
  const Model* ShownModel() const;
  Vec3 OwnPosition() const;
  void Dispose();

  template <class Comp>
  void Attach(Ref<IComp>& slot, MBaseSpriteInfo* info);
  void AttachComps(Node& go);
  void AttachSubItemComps(Node& go);
  void InitComp();
  void UpdateComps();
  void ChangeCompState(int c, const std::string& layerName);
  void DisposeComps();

  Ref<MapObjectProperty> _currMapObj;
  Ref<MSpriteInfo> _mspriteInfo;  // Empty for an ambient creature.
  std::vector<int> _footOffset;
  int _renderResId = -1;
  int _renderIndex = -1;
  Model _full;
  Model _half;
  Handle<Renderer> _maxSortRender;
  std::vector<Handle<PolygonCollider>> _allColliders;
  Components _comps;
  Handle<GNightPointLight> _bindLight;
  int _recordColor = 0;  // The edit colour that was asked for before the model had loaded.
  bool _inited = false;
  bool _isEditting = false;
  bool _isLight = false;
  bool _firstUpdate = true;
  bool _beBlockState = false;
};

}  // namespace Tessel
