#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Tessel {

struct EffectOpParams;

// Drives the strength of a camera effect between 0 and 1: forwards, backwards, once or again and again.
class EffectOpBase : public Object {
 public:
  enum class OpType { OPT_NONE, OPT_UponTime };
  enum class OpWorkType {
    OPWT_NONE,
    OPWT_Process,
    OPWT_ProcessLoop,
    OPWT_InverseProcess,
    OPWT_InverseProcessLoop,
    OPWT_ProcessThanInverse,
    OPWT_ProcessThanInverseLoop
  };
  using Delegate = Callback<void(float process)>;

  // Empty for OPT_NONE.
  static Ref<EffectOpBase> CreatePEOObj(OpType opType);

  OpWorkType WorkType() const { return mOPWType; }
  void SetWorkType(OpWorkType type) { mOPWType = type; }
  void SetOperatorDelegate(Delegate dele) { mOperatorDelegate = std::move(dele); }

  // Here: once a run is over, begins the next one that the work type asks for.
  virtual void UpdateOperatorProcess();
  virtual void Start();
  virtual void ApplyParams(const EffectOpParams& opParam) = 0;
  virtual void Reset() = 0;
  virtual void Begin() = 0;
  virtual void InverseBegin() = 0;
  virtual bool bStepOver() const = 0;
  virtual OpWorkType GetLastOPWType() const = 0;

 protected:
  OpWorkType mOPWType = OpWorkType::OPWT_Process;
  Delegate mOperatorDelegate;
};

struct EffectOpParams {
  static EffectOpParams CreateOPParams(EffectOpBase::OpType type);

  EffectOpBase::OpWorkType workType = EffectOpBase::OpWorkType::OPWT_Process;
  std::vector<float> fParams;
};

// Each run takes a number of real seconds. The frame in which it ends calls nothing.
class EffectOpUponTime : public EffectOpBase {
 public:
  enum class ProcessingType { Proc_NONE, Proc_In, Proc_Out, Proc_Over };
  // Places in `fParams`.
  struct ParamDefine {
    static constexpr int PD_TimeMax = 0;
    static constexpr int PD_Count = 1;
  };

  void UpdateOperatorProcess() override;
  void ApplyParams(const EffectOpParams& opParam) override;
  void Reset() override { mStartTime = 0; }
  void Begin() override { SetOpType(ProcessingType::Proc_In); }
  void InverseBegin() override { SetOpType(ProcessingType::Proc_Out); }
  bool bStepOver() const override { return mProcType == ProcessingType::Proc_Over; }
  OpWorkType GetLastOPWType() const override;
  // At rest, runs the other way than last time.
  void TestInOut();

  float TimeMax = 3;

 protected:
  void SetOpType(ProcessingType opType);

 private:
  ProcessingType mProcType = ProcessingType::Proc_NONE;
  ProcessingType mLastProcType = ProcessingType::Proc_NONE;
  float mStartTime = 0;
};

}  // namespace Tessel
