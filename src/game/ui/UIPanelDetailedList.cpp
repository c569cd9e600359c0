/*
 * Ties the ids of panels and items to their template paths and hands both tables to UICollection.
 * A panel row also carries a layer and the ids of the items whose templates load with it. Those
 * ids are looked up only when the panel loads, so InitAllUI and InitAllItem should both have run
 * before the first panel is loaded. RequiredTemplates reads the same two tables but registers
 * nothing: it keeps the paths whose id has a class and returns each path once. One row thus feeds
 * both the registration and the list of templates.
 */
#include "game/ui/UIPanelDetailedList.h"

#include "game/ui/BaseUIItem.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

// One row of the panel table. It is an aggregate, so the values of an entry are matched by
// position: id, path, layer, sub-items. A change in the order of the fields means a change in the
// entries too. AddUIPanel takes its arguments in another order, with the path before the id.
struct PanelDeclaration {
  UIPanel id;
  // Points at a string literal, so the text outlives the temporary list that the row sits in. It
  // is written without an extension and in mixed case, because the loader lower-cases it and
  // appends the extension: "Prefab/UI/LoginPanel" is requested as "prefab/ui/loginpanel.prefab".
  const char* path;
  UIOrder order;
  // Their templates are requested after the panel's own, and the panel counts as loaded only when
  // they have been answered. An entry may leave the list out, as Loading does; its load then ends
  // once its own template has been instantiated. When two panels list the same id, as Produce and
  // MaterialInfo do with MaterialItem2, the later load requests the template only if it is not
  // there yet.
  std::vector<UIItem> subItems = {};
};

// One row of the item table. With just an id and a pointer it can sit in a constexpr array, which
// a panel row cannot because of its vector.
struct ItemDeclaration {
  UIItem id;
  const char* path;
};

// Builds the whole table anew on each call and returns it by value. InitAllUI relies on this: it
// moves the sub-item lists out of its own copy, and a later call still gets full rows. A shared
// static table would be left with emptied lists after the first registration.
std::vector<PanelDeclaration> PanelDeclarations() {
  using enum UIItem;
  // The id identifies a row, not the path: MessageBox and MessageBox2 name the same template and
  // differ in their layer, Tip and Top. A sub-item needs a registered config and a class,
  // otherwise the loader passes over it without logging anything and the panel still counts as
  // loaded. An id that stands twice in one list, as ResourceBoxItem does for MapUI, is skipped the
  // second time if its template has already arrived, and otherwise is requested and counted a
  // second time.
  return {
      {UIPanel::Loading, "Prefab/UI/LoadingPanel", UIOrder::Tip},
      {UIPanel::Main,
       "Prefab/UI/MainUIPanel",
       UIOrder::Back,
       {FlyItem, CommonHintItem, CommonConsumeItem, FrameEffectItem, BuffItem, PassportIcon}},
      {UIPanel::Bag, "Prefab/UI/Bag/BagPanel", UIOrder::Tip, {BagItem}},
      {UIPanel::Market, "Prefab/UI/Market/MarketPanel", UIOrder::Tip, {MarketItem, MarketTopMenuItem}},
      {UIPanel::BuildPlace, "Prefab/UI/Building/BuildPlacePanel", UIOrder::Back},
      {UIPanel::ItemTip, "Prefab/UI/Bag/ItemTipPanel", UIOrder::Tip},
      {UIPanel::MessageBox, "Prefab/UI/Common/MessageBoxPanel", UIOrder::Tip, {MaterialItem}},
      {UIPanel::ResourceShop, "Prefab/UI/Common/ResourceShopPanel", UIOrder::Tip, {ResShopItem}},
      {UIPanel::RepaireBuilding, "Prefab/UI/Building/RepaireBuildingPanel", UIOrder::Tip, {CondationItem}},
      {UIPanel::CommonTip, "Prefab/UI/Common/CommonTipPanel", UIOrder::Tip},
      {UIPanel::CropDetail, "Prefab/UI/Crop/CropDetailPanel", UIOrder::Map},
      {UIPanel::AVG, "Prefab/UI/Story/NPCTalkPanelNew", UIOrder::Top},
      {UIPanel::SelectCrop, "Prefab/UI/Crop/SelectCropPanel", UIOrder::Map, {CropItem}},
      {UIPanel::Recharge, "Prefab/UI/RechargeShopPanel", UIOrder::Tip},
      // The open tip serves both the treasure box and the ship's reward, and is listed once for each.
      {UIPanel::MapUI,
       "Prefab/UI/MapUIPanel",
       UIOrder::Map,
       {AnimalDetail,       AnimalProductItem,  BombItem,           BombTipItem,         BuildingTipItem,
        BuildingSleepItem,  CollectionsTipItem, CropGainItem,       FieldDetail,         AnimalFindFeeder,
        AnimalFoodLackItem, HousingTip,         MissionPaoPaoItem,  ResourcePhyItem,     PoultryYardDetail,
        PoultryYardFull,    PoultryYardGain,    ProduceProductItem, ProgressBarItem,     ResourceBoxItem,
        ResourceBoxItem,    ShopManTipItem,     StoryPaoPaoItem,    StoryTalkPaoPaoItem, PartnerInteractiveItem,
        PartnerProductItem, BuildingOrderItem,  ConvertProductItem, GiftBuildingDetail,  GiftBuildingProduct}},
      {UIPanel::Important, "Prefab/UI/Common/ItemDetailPanel", UIOrder::Top},
      {UIPanel::ShowPicture, "Prefab/UI/Common/ShowPicturePanel", UIOrder::Top},
      // The box of a fault that lasts, above everything: a story hides the layers below the top one while it plays.
      {UIPanel::MessageBox2, "Prefab/UI/Common/MessageBoxPanel", UIOrder::Top, {MaterialItem}},
      {UIPanel::LevelUp, "Prefab/UI/LevelUpPanel", UIOrder::Pop, {AwardPageItem, AwardItem}},
      {UIPanel::Arrow, "Prefab/UI/Common/ArrowPanel", UIOrder::Map},
      {UIPanel::SwitchMap, "Prefab/UI/Map/SwitchMapPanel", UIOrder::Pop, {PassItem, ActivityPassItem}},
      {UIPanel::ArrowProgress, "Prefab/UI/Building/ArrowProgressPanel", UIOrder::Map},
      {UIPanel::ResourceDetail, "Prefab/UI/Resource/ResourceDetailPanel", UIOrder::Map},
      {UIPanel::Login, "Prefab/UI/LoginPanel", UIOrder::Back},
      {UIPanel::Mission,
       "Prefab/UI/Mission/MissionPanel",
       UIOrder::Tip,
       {MissionItem, MissionConditionItem, MissionConditionIconItem, MissionRewardItem}},
      {UIPanel::MissionRewardShow, "Prefab/UI/Mission/MissionRewardShowPanel", UIOrder::Tip, {MissionRewardShowItem}},
      {UIPanel::FlyItemUIPanel, "Prefab/UI/FlyItemUIPanel", UIOrder::Top, {FlyItem}},
      {UIPanel::Produce, "Prefab/UI/Produce/ProducePanel", UIOrder::Tip, {MaterialItem2, BoxItem, ProduceItem}},
      {UIPanel::RewardShow, "Prefab/UI/Common/RewardShow", UIOrder::Tip, {RewardShowItem}},
      {UIPanel::Dark, "Prefab/UI/Common/DarkPanel", UIOrder::Top},
      {UIPanel::Conversation, "Prefab/UI/Story/NPCTalkPanel", UIOrder::Top},
      {UIPanel::Choose, "Prefab/UI/Story/ChoosePanel", UIOrder::Top, {SelectItem}},
      {UIPanel::StoryMask, "Prefab/UI/Story/StoryMaskPanel", UIOrder::Top},
      {UIPanel::OrderBoard, "Prefab/UI/OrderBoard/OrderBoardPanel", UIOrder::Pop, {OrderPageItem, OrderMaterialItem}},
      {UIPanel::Conversion, "Prefab/UI/Conversion/ConvertPanel", UIOrder::Tip, {MachineItem, ConverMaterialItem}},
      {UIPanel::MaterialInfo, "Prefab/UI/Common/MaterialInfoPanel", UIOrder::Tip, {MaterialItem2}},
      {UIPanel::Setting, "Prefab/UI/Setting/SettingPanel", UIOrder::Pop},
      {UIPanel::FeedBack, "Prefab/UI/Setting/FeedBackPanel", UIOrder::Pop},
      {UIPanel::ChooseDetail, "Prefab/UI/Story/ChooseDetailPanel", UIOrder::Top},
      {UIPanel::MapShopMan, "Prefab/UI/ShopMan/MapShopManPanel", UIOrder::Tip, {ShopManItem}},
      {UIPanel::Collections,
       "Prefab/UI/Collections/CollectionsPanel",
       UIOrder::Tip,
       {CollectionsItem, CollectionsMaterialItem}},
      {UIPanel::ShipOrder,
       "Prefab/UI/ShipOrder/ShipOrderPanel",
       UIOrder::Tip,
       {ShipBoxItem, ShipOrderItem, ShipRewardItem}},
      {UIPanel::ShipBoxTip,
       "Prefab/UI/ShipOrder/ShipBoxTipPanel",
       UIOrder::Tip,
       {ShipBoxItem, ShipOrderItem, ShipRewardItem}},
      {UIPanel::CollectionsNotice, "Prefab/UI/Collections/CollectionsNoticePanel", UIOrder::Tip},
      {UIPanel::Mail, "Prefab/UI/Mail/MailPanel", UIOrder::Pop, {MailItem}},
      {UIPanel::SignIn, "Prefab/UI/SignIn/SignInPanel", UIOrder::Pop, {SignInDayItem}},
      {UIPanel::OnlineAward, "Prefab/UI/OnlineAward/OnlineAwardPanel", UIOrder::Pop, {OnlineAwardItem}},
      {UIPanel::Hunting, "Prefab/UI/Hunting/HuntingPanel", UIOrder::Pop},
      {UIPanel::PhySave, "Prefab/UI/Resource/PhySavePanel", UIOrder::Tip},
      {UIPanel::MistHint, "Prefab/UI/Story/MistHintPanel", UIOrder::Top},
      {UIPanel::ScreenText, "Prefab/UI/Story/ScreenTextPanel", UIOrder::Top},
      {UIPanel::Video, "Prefab/UI/Story/MoviePanel", UIOrder::Top},
      {UIPanel::Bank, "Prefab/UI/Bank/BankPanel", UIOrder::Tip, {BankNormalItem, BankPackageItem}},
      {UIPanel::BankInfo, "Prefab/UI/Bank/BankInfoPanel", UIOrder::Tip},
      {UIPanel::AnimalHome, "Prefab/UI/AnimalHome/AnimalHomePanel", UIOrder::Tip, {AnimalHomeItem}},
      {UIPanel::Partner, "Prefab/UI/Partner/PartnerPanel", UIOrder::Tip, {PartnerItem}},
      {UIPanel::NoticePanel, "Prefab/UI/notice/NoticePanel", UIOrder::Tip, {NoticeItem}},
      {UIPanel::Notifications, "Prefab/UI/Setting/NotificationsPanel", UIOrder::Tip, {NotifyItem}},
      {UIPanel::EnterGame, "Prefab/UI/EnterGame/EnterGamePanel", UIOrder::Pop},
      {UIPanel::FunctionOpen, "Prefab/UI/FunctionOpen/FunctionOpenPanel", UIOrder::Tip},
      {UIPanel::DownDetail, "Prefab/UI/Common/DownloadDetailPanel", UIOrder::Pop},
      {UIPanel::Candy, "Prefab/UI/Candy/CandyPanel", UIOrder::Tip},
      {UIPanel::CandyTutorial, "Prefab/UI/Candy/CandyTutorialPanel", UIOrder::Tip},
      {UIPanel::BankMask, "Prefab/UI/Bank/BankMaskPanel", UIOrder::Tip},
      {UIPanel::GiftBag, "Prefab/UI/GiftBag/GiftBagPanel", UIOrder::Tip, {GiftItem}},
      {UIPanel::Discount,
       "Prefab/UI/Discount/DiscountPanel",
       UIOrder::Tip,
       {Discount1, Discount2, Discount3, Discount4}},
      {UIPanel::ShipOrderHint, "Prefab/UI/ShipOrder/ShipOrderHintPanel", UIOrder::Tip, {ShipRewardItem}},
      {UIPanel::MultiFinger, "Prefab/UI/MultiFinger/MultiFingerPanel", UIOrder::Top},
      {UIPanel::ActivityItemChange,
       "Prefab/UI/Activity/ActivityItemChangePanel",
       UIOrder::Tip,
       {ActivityItemChangeItem}},
      {UIPanel::NewHand, "Prefab/UI/NewHand/NewHandPanel", UIOrder::Top},
      {UIPanel::NetReconnect, "Prefab/UI/Common/NetReconnectPanel", UIOrder::Top},
      {UIPanel::NetHint, "Prefab/UI/Common/NetHintPanel", UIOrder::Top},
      {UIPanel::NewVersion, "Prefab/UI/Common/NewVersionPanel", UIOrder::Top},
      {UIPanel::Account, "Prefab/UI/Account/AccountlPanel", UIOrder::Tip},
      {UIPanel::Passport, "Prefab/UI/Passport/PassportPanel", UIOrder::Tip, {PassportItem}},
      {UIPanel::FlowerFestival,
       "Prefab/UI/FlowerFestival/FlowerFestivalPanel",
       UIOrder::Tip,
       {FlowerFestivalItem, FlowerFestivalRewardItem, FlowerFestivalTipsItem}},
      {UIPanel::DiscountPro,
       "Prefab/UI/DiscountPro/DiscountProPanel",
       UIOrder::Tip,
       {DiscountPro1, DiscountPro2, DiscountPro3, DiscountPro4}},
      {UIPanel::GM, "Prefab/UI/GM/GMPanel", UIOrder::Top, {GMQuickItem, GMOrderItem, GMNormalItem}},
      {UIPanel::CAMERA_GM, "Prefab/UI/CameraControl/CameraCtrlPanel", UIOrder::Top},
  };
}

// Paths are written out, not derived from the ids: NPCTalkItem uses
// "Prefab/UI/Story/MaterialItem", while MaterialItem uses the template of that name under Common,
// and BombItem uses ResourceBombItem. An id can therefore be renamed without touching its path,
// but a moved or renamed template needs its row changed. Some items here, such as
// MissionDetailItem and PointItem, are in no panel's list; they are registered like the rest, but
// no panel load fetches their templates.
constexpr ItemDeclaration kItemDeclarations[] = {
    {UIItem::BagItem, "Prefab/UI/Bag/BagItem"},
    {UIItem::MarketItem, "Prefab/UI/Market/MarketItem"},
    {UIItem::FlyItem, "Prefab/UI/FlyItem"},
    {UIItem::CondationItem, "Prefab/UI/Building/CondationItem"},
    {UIItem::CropItem, "Prefab/UI/Crop/CropItem"},
    {UIItem::CommonHintItem, "Prefab/UI/Common/CommonHintItem"},
    {UIItem::CommonConsumeItem, "Prefab/UI/Common/CommonConsumeItem"},
    {UIItem::ResShopItem, "Prefab/UI/Common/ResShopItem"},
    {UIItem::AnimalProductItem, "Prefab/UI/Animal/AnimalProductItem"},
    {UIItem::AnimalFoodLackItem, "Prefab/UI/Animal/AnimalFoodLackItem"},
    {UIItem::AwardItem, "Prefab/UI/Common/AwardItem"},
    {UIItem::AwardPageItem, "Prefab/UI/Common/AwardPageItem"},
    {UIItem::ResourcePhyItem, "Prefab/UI/Resource/ResourcePhyItem"},
    {UIItem::ResourceBoxItem, "Prefab/UI/Resource/ResourceBoxItem"},
    {UIItem::ProgressBarItem, "Prefab/UI/Resource/ProgressBarItem"},
    {UIItem::MissionItem, "Prefab/UI/Mission/MissionItem"},
    {UIItem::MissionConditionIconItem, "Prefab/UI/Mission/MissionConditionIconItem"},
    {UIItem::MissionConditionItem, "Prefab/UI/Mission/MissionConditionItem"},
    {UIItem::MissionDetailItem, "Prefab/UI/Mission/MissionDetailItem"},
    {UIItem::PointItem, "Prefab/UI/Common/PointItem"},
    {UIItem::PassItem, "Prefab/UI/Map/PassItem"},
    {UIItem::SelectItem, "Prefab/UI/Story/SelectItem"},
    {UIItem::StoryPaoPaoItem, "Prefab/UI/Story/StoryPaoPaoItem"},
    {UIItem::ProduceItem, "Prefab/UI/Produce/ProduceItem"},
    {UIItem::BoxItem, "Prefab/UI/Produce/BoxItem"},
    {UIItem::MaterialItem, "Prefab/UI/Common/MaterialItem"},
    {UIItem::ProduceProductItem, "Prefab/UI/Produce/ProduceProductItem"},
    {UIItem::OrderPageItem, "Prefab/UI/OrderBoard/OrderPageItem"},
    {UIItem::OrderMaterialItem, "Prefab/UI/OrderBoard/OrderMaterialItem"},
    {UIItem::RewardShowItem, "Prefab/UI/Common/RewardShowItem"},
    {UIItem::MachineItem, "Prefab/UI/Conversion/MachineItem"},
    {UIItem::ConverMaterialItem, "Prefab/UI/Conversion/ConverMaterialItem"},
    {UIItem::CropGetEffectItem, "Prefab/UI/Crop/CropGetEffectItem"},
    {UIItem::NpcKanEffectItem, "Prefab/UI/Resource/NpcKanEffectItem"},
    {UIItem::NpcZaEffectItem, "Prefab/UI/Resource/NpcZaEffectItem"},
    {UIItem::FrameEffectItem, "Prefab/UI/Common/FrameEffectItem"},
    {UIItem::AnimalDetail, "Prefab/UI/Animal/AnimalDetailPanel"},
    {UIItem::BombItem, "Prefab/UI/Resource/ResourceBombItem"},
    {UIItem::AnimalFindFeeder, "Prefab/UI/Animal/AnimalFindFeederPanel"},
    {UIItem::PoultryYardDetail, "Prefab/UI/Animal/PoultryYardDetailPanel"},
    {UIItem::PoultryYardGain, "Prefab/UI/Animal/PoultryYardGainPanel"},
    {UIItem::PoultryYardFull, "Prefab/UI/Animal/PoultryYardFullPanel"},
    {UIItem::HousingTip, "Prefab/UI/Building/HousingTipPanel"},
    {UIItem::FieldDetail, "Prefab/UI/Crop/FieldDetailPanel"},
    {UIItem::ShopManItem, "Prefab/UI/ShopMan/ShopManItem"},
    {UIItem::CollectionsItem, "Prefab/UI/Collections/CollectionsItem"},
    {UIItem::CollectionsMaterialItem, "Prefab/UI/Collections/CollectionsMaterialItem"},
    {UIItem::CollectionsTipItem, "Prefab/UI/Collections/CollectionTipItem"},
    {UIItem::ShopManTipItem, "Prefab/UI/ShopMan/ShopManTipItem"},
    {UIItem::ShipOrderItem, "Prefab/UI/ShipOrder/ShipOrderItem"},
    {UIItem::ShipBoxItem, "Prefab/UI/ShipOrder/ShipBoxItem"},
    {UIItem::ShipRewardItem, "Prefab/UI/ShipOrder/ShipRewardItem"},
    {UIItem::BuffItem, "Prefab/UI/Resource/BuffItem"},
    {UIItem::MissionRewardItem, "Prefab/UI/Mission/MissionRewardItem"},
    {UIItem::MissionPaoPaoItem, "Prefab/UI/Mission/MissionPaoPaoItem"},
    {UIItem::MailItem, "Prefab/UI/Mail/mailItem"},
    {UIItem::SignInDayItem, "Prefab/UI/SignIn/SignInDayItem"},
    {UIItem::OnlineAwardItem, "Prefab/UI/OnlineAward/OnlineAwardItem"},
    {UIItem::NPCTalkItem, "Prefab/UI/Story/MaterialItem"},
    {UIItem::MarketTopMenuItem, "Prefab/UI/Market/MarketTopMenuItem"},
    {UIItem::CropGainItem, "Prefab/UI/Crop/CropGainItem"},
    {UIItem::BombTipItem, "Prefab/UI/Resource/BombTipItem"},
    {UIItem::BuildingTipItem, "Prefab/UI/Building/BuildingTipItem"},
    {UIItem::MissionRewardShowItem, "Prefab/UI/Mission/MissionRewardShowItem"},
    {UIItem::BankPackageItem, "Prefab/UI/Bank/BankPackageItem"},
    {UIItem::BankNormalItem, "Prefab/UI/Bank/BankNormalItem"},
    {UIItem::BuildingSleepItem, "Prefab/UI/Building/BuildingSleepItem"},
    {UIItem::StoryTalkPaoPaoItem, "Prefab/UI/Story/StoryTalkPaoPaoItem"},
    {UIItem::AnimalHomeItem, "Prefab/UI/AnimalHome/AnimalHomeItem"},
    {UIItem::PartnerItem, "Prefab/UI/Partner/PartnerItem"},
    {UIItem::ActivityPassItem, "Prefab/UI/Map/ActivityPassItem"},
    {UIItem::NoticeItem, "Prefab/UI/notice/noticeItem"},
    {UIItem::NotifyItem, "Prefab/UI/Setting/NotifyItem"},
    {UIItem::PartnerInteractiveItem, "Prefab/UI/Partner/PartnerInteractiveItem"},
    {UIItem::PartnerProductItem, "Prefab/UI/Partner/PartnerProductItem"},
    {UIItem::MaterialItem2, "Prefab/UI/Common/MaterialItem2"},
    {UIItem::GiftItem, "Prefab/UI/GiftBag/GiftItem"},
    {UIItem::BuildingOrderItem, "Prefab/UI/Building/BuildingOrderItem"},
    {UIItem::Discount1, "Prefab/UI/Discount/DiscountItem1"},
    {UIItem::Discount2, "Prefab/UI/Discount/DiscountItem2"},
    {UIItem::Discount3, "Prefab/UI/Discount/DiscountItem3"},
    {UIItem::Discount4, "Prefab/UI/Discount/DiscountItem4"},
    {UIItem::ConvertProductItem, "Prefab/UI/Conversion/ConvertProductItem"},
    {UIItem::PassportItem, "Prefab/UI/Passport/PassportItem"},
    {UIItem::PassportIcon, "Prefab/UI/Passport/Passport"},
    {UIItem::GiftBuildingDetail, "Prefab/UI/GiftBuilding/GiftBuildingDetailItem"},
    {UIItem::GiftBuildingProduct, "Prefab/UI/GiftBuilding/GiftBuildingProductItem"},
    {UIItem::ActivityItemChangeItem, "Prefab/UI/Activity/ActivityItemChangeItem"},
    {UIItem::FlowerFestivalItem, "Prefab/UI/FlowerFestival/FlowerFestivalItem"},
    {UIItem::FlowerFestivalRewardItem, "Prefab/UI/FlowerFestival/FlowerFestivalRewardItem"},
    {UIItem::FlowerFestivalTipsItem, "Prefab/UI/FlowerFestival/FlowerFestivalTipsItem"},
    {UIItem::DiscountPro1, "Prefab/UI/DiscountPro/DiscountProItem1"},
    {UIItem::DiscountPro2, "Prefab/UI/DiscountPro/DiscountProItem2"},
    {UIItem::DiscountPro3, "Prefab/UI/DiscountPro/DiscountProItem3"},
    {UIItem::DiscountPro4, "Prefab/UI/DiscountPro/DiscountProItem4"},
    {UIItem::GMNormalItem, "Prefab/UI/GM/GMNormalItem"},
    {UIItem::GMOrderItem, "Prefab/UI/GM/GMOrderItem"},
    {UIItem::GMQuickItem, "Prefab/UI/GM/GMQuickItem"},
};

}  // namespace

// Sub-items are passed on as plain ids. The loader asks UICollection for their configs only when a
// panel's load reaches LoadSubItems, and an id that is unknown by then is left out of that load
// without marking it as failed.
void UIPanelDetailedList::InitAllUI() {
  // The loop keeps the returned vector alive until its last round. The reference is not const, so
  // that the sub-item list can be moved out instead of copied.
  for (PanelDeclaration& panel : PanelDeclarations()) {
    UICollection::AddUIPanel(panel.path, panel.id, panel.order, std::move(panel.subItems));
  }
}

// Passes on the whole table, including items that have no class. That check comes later, in
// LoadSubItems and in RequiredTemplates, so an item without a class keeps its declaration while
// its template is neither loaded with a panel nor listed as required.
void UIPanelDetailedList::InitAllItem() {
  for (const ItemDeclaration& item : kItemDeclarations) UICollection::AddUIItem(item.path, item.id);
}

// Works from the declarations and the class registries, not from UICollection, so it does not
// depend on the two Init methods. The classes must be registered beforehand, because a missing one
// drops its template from the result without any message. Paths are returned as declared, without
// the loader's changes: "Prefab/UI/Mail/mailItem" comes back in that form, although it is loaded
// as "prefab/ui/mail/mailitem.prefab".
std::vector<std::string> UIPanelDetailedList::RequiredTemplates() {
  // A set, since several ids may share a template: the two message boxes add
  // "Prefab/UI/Common/MessageBoxPanel" just once.
  OrderedSet<std::string> paths;
  for (const PanelDeclaration& panel : PanelDeclarations()) {
    // The result of Create is only tested and then dropped, so whatever the creation of a panel
    // object does also happens during this check.
    if (PanelRegistry::Create(panel.id)) paths.insert(panel.path);
  }
  // Goes through the item table itself, not through the sub-items of the panels above. An item is
  // thus judged by its own class, even when a panel that lists it has none. The test is the one
  // that LoadSubItems makes before it requests a template, and the two should stay in step.
  for (const ItemDeclaration& item : kItemDeclarations) {
    if (ItemRegistry::Find(item.id)) paths.insert(item.path);
  }
  // Copies the paths out of the local set, so the caller owns the strings.
  return {paths.begin(), paths.end()};
}

}  // namespace Tessel
