/*
 * Turns real time into a strength between 0 and 1 and passes it to a delegate on each update of a
 * run. Start picks the direction from the work type. A run that ends only moves to Proc_Over; the
 * next update sees that through bStepOver and decides, from the work type and the direction just
 * run, whether another begins.
 */
#include "game/effects/camera/EffectOps.h"

#include "engine/base/Clock.h"

namespace Tessel {

using enum EffectOpBase::OpWorkType;
using enum EffectOpUponTime::ProcessingType;

Ref<EffectOpBase> EffectOpBase::CreatePEOObj(OpType opType) {
  if (opType != OpType::OPT_UponTime) return nullptr;
  return MakeRef<EffectOpUponTime>();
}

void EffectOpBase::Start() {
  if (mOPWType == OPWT_NONE) return;
  if (mOPWType == OPWT_InverseProcess || mOPWType == OPWT_InverseProcessLoop) return InverseBegin();
  Begin();
}

void EffectOpBase::UpdateOperatorProcess() {
  if (!bStepOver()) return;

  // With OPWT_ProcessThanInverse, a forward run is followed by an inverse one; after that this is
  // false and the effect rests.
  const bool ranForwards = GetLastOPWType() == OPWT_Process;
  switch (mOPWType) {
    case OPWT_ProcessLoop: return Begin();
    case OPWT_InverseProcessLoop: return InverseBegin();
    case OPWT_ProcessThanInverse: return ranForwards ? InverseBegin() : void();
    case OPWT_ProcessThanInverseLoop: return ranForwards ? InverseBegin() : Begin();
    default: return;
  }
}

EffectOpParams EffectOpParams::CreateOPParams(EffectOpBase::OpType type) {
  // The entry for PD_TimeMax starts at 0, and ApplyParams copies it over the default of 3, so fill
  // it in first.
  return {.fParams = std::vector<float>(
              type == EffectOpBase::OpType::OPT_UponTime ? EffectOpUponTime::ParamDefine::PD_Count : 0)};
}

void EffectOpUponTime::ApplyParams(const EffectOpParams& opParam) {
  TimeMax = ElementOr(opParam.fParams, ParamDefine::PD_TimeMax);
  SetWorkType(opParam.workType);
}

void EffectOpUponTime::SetOpType(ProcessingType opType) {
  mProcType = opType;
  mStartTime = Clock::RealTime();
}

void EffectOpUponTime::UpdateOperatorProcess() {
  if (!mOperatorDelegate) return;

  EffectOpBase::UpdateOperatorProcess();
  if (mProcType != Proc_In && mProcType != Proc_Out) return;

  const float elapsed = Clock::RealTime() - mStartTime;
  // Testing this before the division also keeps a TimeMax of 0 from being divided by.
  if (elapsed >= TimeMax) {
    mLastProcType = std::exchange(mProcType, Proc_Over);
    return;
  }
  const float fraction = elapsed / TimeMax;
  // With TimeMax 3 and 0.75 seconds elapsed, Proc_In passes 0.25 and Proc_Out passes 0.75.
  mOperatorDelegate(mProcType == Proc_In ? fraction : 1 - fraction);
}

EffectOpBase::OpWorkType EffectOpUponTime::GetLastOPWType() const {
  if (mLastProcType == Proc_In) return OPWT_Process;
  return mLastProcType == Proc_Out ? OPWT_InverseProcess : OPWT_NONE;
}

void EffectOpUponTime::TestInOut() {
  if (mProcType == Proc_In || mProcType == Proc_Out) return;
  SetOpType(mLastProcType == Proc_In ? Proc_Out : Proc_In);
}

}  // namespace Tessel
