#pragma once

namespace Tessel {

// The id under which ModuleManager finds a module. No module is registered for Commondig and AssistGuide.
enum class GameModule {
  UIData = 0,
  Player = 1,
  Role = 2,
  Bag = 3,
  Market = 4,
  Scene = 5,
  Mission = 6,
  Order = 7,
  Assets = 8,
  Commondig = 9,
  Map = 10,
  Story = 11,
  Worker = 12,
  GetWay = 13,
  Mail = 14,
  Collections = 15,
  ShipOrder = 16,
  BgMusic = 17,
  SignIn = 18,
  OnlineAward = 19,
  Hunting = 20,
  Buff = 21,
  FunctionOpen = 22,
  Bank = 23,
  BankInfo = 24,
  AnimalHome = 25,
  PreDownloadScene = 26,
  Notice = 27,
  Partner = 28,
  AssistGuide = 29,
  Candy = 30,
  Survey = 31,
  Activity = 32,
  GiftBag = 33,
  Discount = 34,
  Passport = 35,
  DiscountPro = 36,
};

}  // namespace Tessel
