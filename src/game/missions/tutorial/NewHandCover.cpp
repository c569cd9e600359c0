/*
 * Sets up two masks, one rectangular and one circular, and shows at most one of them for a
 * tutorial row. Each mask pairs a material, which gets the hole's shape, with a NewHandEvent,
 * which sorts presses into inside and outside. Init must run before Refresh, because it fills in
 * the handles that Refresh uses.
 */
#include "game/missions/tutorial/NewHandCover.h"

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/map/model/MapHelper.h"
#include "game/staticdata/rows/NewHand.h"

namespace Tessel {
namespace {

constexpr Color kCoverColor{1, 1, 1, 166 / 255.0f};
constexpr float kCircleFadeSize = 15.6f;

}  // namespace

void NewHandCover::Init(Image& rectMask, Image& circleMask, const NewHandEvent::Listener& onMaskClick,
                        const NewHandEvent::Listener& onGuideAreaClick) {
  _rect = MakeMask(rectMask, NewHandMaskType::Rect, "Ember/UI/Rect_Mask");
  _circle = MakeMask(circleMask, NewHandMaskType::Circle, "Ember/UI/Circle_Mask");
  _circle.material->SetFloat("_FadeSize", kCircleFadeSize);

  for (const Mask* mask : {&_rect, &_circle}) {
    mask->input->SetMaskClickCallback(onMaskClick);
    mask->input->SetGuideAreaClickCallback(onGuideAreaClick);
  }
}

NewHandCover::Mask NewHandCover::MakeMask(Image& image, NewHandMaskType type, const std::string& shaderName) {
  Mask mask{&image, image.GetNode().AddComponent<NewHandEvent>(),
            Material::Create(MapHelper::GetShadersByKey(shaderName))};
  mask.input->MaskType = type;
  mask.material->SetColor("_Color", kCoverColor);
  image.SetMaterial(mask.material);
  return mask;
}

void NewHandCover::Refresh(const NewHand* row, bool onlyMask, Vec2 centre) {
  const bool isUsed = row && (row->getUseCover() == 1 || onlyMask);
  // With no row, or a shape that is neither Rect nor Circle, both flags are false: both images go
  // inactive and the row is not read again.
  const bool isRect = isUsed && static_cast<NewHandMaskType>(row->getCoverShape()) == NewHandMaskType::Rect;
  const bool isCircle = isUsed && static_cast<NewHandMaskType>(row->getCoverShape()) == NewHandMaskType::Circle;
  _rect.image->GetNode().SetActive(isRect);
  _circle.image->GetNode().SetActive(isCircle);
  if (!isRect && !isCircle) return;

  const Mask& mask = isCircle ? _circle : _rect;
  // A circle is sized by its width alone, so its height may be 0; a rectangle needs both to be at
  // least 1.
  const bool hasHole = !onlyMask && row->getWidth() >= 1 && (isCircle || row->getHeight() >= 1);
  // The press area has its own size, which may differ from the drawn hole. At size 0 no point is
  // inside, so every press goes to the mask callback.
  mask.input->Size = hasHole ? Vec2(row->getEventWidth(), row->getEventHeight()) : Vec2(0);
  mask.input->CenterPos = centre;

  // A raised target needs no hole to be seen.
  const Vec2 half = hasHole && row->getBtnShow() != 1 ? Vec2(row->getWidth(), row->getHeight()) * 0.5f : Vec2(0);
  if (isCircle) {
    // The radius: a width of 300 gives 150.
    mask.material->SetFloat("_Silder", half.x);
  } else {
    mask.material->SetFloat("_HalfWidth", half.x);
    mask.material->SetFloat("_HalfHeight", half.y);
  }
  mask.material->SetVector("_Center", Vec4(centre, 0, 0));
  mask.image->SetAlpha(!onlyMask && row->getShowCover() == 1 ? 1 : 0);
}

}  // namespace Tessel
