/*
 * Builds the loading picture from a template and fills its sprites and figure by the picture's
 * name. Each screen has its own item, but all items share one use count: OnShow raises it and
 * OnHide lowers it, and the sprites are unloaded only when it reaches zero. Every OnShow therefore
 * needs its matching OnHide.
 */
#include "game/boot/screens/LoadingPicItemLogic.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/device/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/resources/ResConst.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const std::string kTemplate = "prefab/ui/loadingpicitem";
const std::string kPictureFolder = "UI/loading/";
const std::string kFigurePrefix = "Prefab/UI/LoadingFigure";
constexpr char kFirstPicture[] = "1";
constexpr char FIGURE_NAME[] = "Figure";
constexpr float kPictureAspect = 2.1666667f;

// Falls back to the first picture when there is no current scene, no row for it, or no picture
// name in the row.
std::string CurrentPictureName() {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  const std::string name = scene && scene->SceneData() ? scene->SceneData()->getLoadingPic() : std::string();
  return name.empty() ? kFirstPicture : name;
}

}  // namespace

void LoadingPicItemLogic::Create(Node& parent, const Callback<void(Ref<LoadingPicItemLogic>)>& onCreated) {
  const auto onLoaded = [root = Handle(&parent), onCreated](const CallBackParms& loaded) {
    const Handle<Node> item = loaded.Instantiate(root.Get());
    // Without a node the callback is not called, so the caller must cope with having no item.
    if (!item) return;

    item->GetRectTransform()->SetOffsets({0, 0}, {0, 0});
    onCreated(MakeRef<LoadingPicItemLogic>(*item));
  };
  GameObjectManager::GetIns().LoadObject(kTemplate + ".prefab", {&parent, onLoaded}, {}, ResourceType::AssetType_prefab,
                                         &parent, ResConst::CheckBuildInRes(kTemplate));
}

LoadingPicItemLogic::LoadingPicItemLogic(Node& item) {
  SetRoot(item, kTemplate);
  Bind(_back, "Back");
  Bind(_left, "Left");
  Bind(_right, "Right");
  Bind(_logo, "Logo");
}

void LoadingPicItemLogic::RefreshUI(bool lockOne) {
  const std::string name = lockOne ? kFirstPicture : CurrentPictureName();
  _left->SetSprite(GameObjectManager::Load<Sprite>(kPictureFolder + name + "_1.jpg"));
  _right->SetSprite(GameObjectManager::Load<Sprite>(kPictureFolder + name + "_2.jpg"));
  _logo->SetSprite(GameObjectManager::Load<Sprite>(kPictureFolder + "loading_logo.png"));

  // Stretches only on screens wider than the picture: an aspect of 2.6 gives about 1.2, while 16:9
  // stays at 1. Must be set before AddFigure, which scales the figure by the same factor.
  _xScale = std::max(1.0f, Screen::Aspect() / kPictureAspect);
  _back->SetLocalScale({_xScale, 1, 1});
  AddFigure(name);
}

void LoadingPicItemLogic::AddFigure(const std::string& name) {
  // An existing figure is kept, so repeated refreshes do not stack figures.
  if (_figureObj) return;

  const Ref<Template> figure = GameObjectManager::Load<Template>(kFigurePrefix + name);
  // A picture may have no figure; the item then shows without one.
  if (!figure) return;

  _figureObj = figure->Instantiate(_rootObj.Get());
  _figureObj->SetName(FIGURE_NAME);
  _figureObj->SetLocalScale({_xScale, 1, 1});
}

void LoadingPicItemLogic::RemoveFigure() {
  if (_figureObj) _figureObj->Destroy();
  _figureObj = nullptr;
}

void LoadingPicItemLogic::OnHide() {
  RemoveFigure();
  // Stays at zero if an item is hidden without having been shown.
  _useCount = std::max(_useCount - 1, 0);

  // A screen that is still shown holds its own sprites.
  for (const Handle<Image>& image : {_left, _right, _logo}) {
    // The unload must precede the reset below, as the sprite is reached through its image.
    if (_useCount == 0 && image->GetSprite()) BuiltinResources::Unload(*image->GetSprite());
    image->SetSprite(nullptr);
  }
}

}  // namespace Tessel
