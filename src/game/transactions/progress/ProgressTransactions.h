// The player's way through scenes, tutorial, functions and story choices.
#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

using TransactionFunctionOpen = BlockTransaction<TransactionCmd::FunctionOpen, TransactionUnitFunctionOpen>;
using TransactionNewHand = BlockTransaction<TransactionCmd::NewHand, TransactionUnitNewHand>;
using TransactionSceneBase = BlockTransaction<TransactionCmd::SceneBase, TransactionUnitSceneBase>;
using TransactionStory = BlockTransaction<TransactionCmd::Story, TransactionUnitStory>;

// The progress in one scene.
class TransactionPass : public TransactionOf<TransactionCmd::Pass> {
 public:
  // Has to run before `_initUnit`, which passes this id on to export the data of that pass.
  void Init(int id) { _id = id; }

 private:
  void _initUnit() override;

  int _id = 0;
};

// Awards one kind of item for a story choice. The condition and the unit read the same id and
// count, so they cannot disagree.
class TransactionStoryChooseAwards : public TransactionOf<TransactionCmd::StoryChooseAwards> {
 public:
  void Init(int id, int cnt, Vec3 flyStartPos);

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _id = 0;
  int _cnt = 0;
  // The point from which the awarded items fly.
  Vec3 _flyStartPos{};
};

}  // namespace Tessel
