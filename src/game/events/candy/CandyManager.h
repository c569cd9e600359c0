#pragma once

#include "game/events/candy/CandyVO.h"
#include "game/framework/containers/XSingleton.h"

namespace engine {
class Text;
}  // namespace engine

namespace Tessel {

struct BankItemVO;
struct PayRespVO;

// Runs the candy jar, a paid offer that fills as the player spends strength. Once its mission is complete it is open
// and closed by turns; a purchase pays out what it holds.
class CandyManager : public XSingleton<CandyManager> {
 public:
  // At every map load, with the labels of the HUD's button.
  void InitCandy(const Handle<Text>& fullTxt, const Handle<Text>& phyTxt, const Handle<Text>& timerTxt);
  // When the world is left: ends the timers, so that nothing is saved before the next login.
  void Stop();
  // For the developer panel.
  void Reset();

  static CandyVO& Jar();
  bool EntranceBtnVisible() const { return _entranceBtnVisible; }
  bool IsEnough() const { return Jar().IsEnough(); }
  bool LimitCountAvailable() const { return Jar().LimitCountAvailable(); }
  bool CanBuy() const { return Jar().CanBuy(); }
  bool CandyAvailable() const { return Jar().CandyAvailable(); }
  int DropItemId() const { return Jar().dropItemId; }
  // Empty when the catalogue does not list the jar's product.
  Ref<BankItemVO> GetBankItem() const;

  void UpdateConsumePhy(int phy);
  void Buy(Action onSuccess, Action onFail);
  // Takes a paid order that no purchase is waiting for. False for another product, or when the jar holds too little.
  bool RepairOrder(const PayRespVO& purchase);

  // The jar's panel, or its explanation until that has been read.
  void Open();
  void OpenCandy();
  void CloseCandy();
  void OpenTutorial();
  void CloseTutorial();
  void CandyTutorialClose();

 private:
  // Until its mission is complete the jar stays shut; then its window opens and closes by turns.
  void StartCandyOpenTimer();
  void CheckCandyOpen();
  void CandyFunctionOpen();
  void StartCandyShowTimer();
  void CheckCandyShow();
  void CandyBtnVisible(bool flag);
  void UpdateMainUICandyInfo();
  void UpdateMainCandyUI();
  void PaySuccess(const PayRespVO& purchase);
  void PayFail(const PayRespVO& purchase);

  Handle<Text> _mainCandyFullTxt;
  Handle<Text> _mainCandyPhyTxt;
  Handle<Text> _mainCandyTimerTxt;
  Action _onPaySuccess;
  Action _onPayFail;
  int _candyTimer = 0;
  int _candyShowTimerId = 0;
  bool _entranceBtnVisible = false;
};

}  // namespace Tessel
