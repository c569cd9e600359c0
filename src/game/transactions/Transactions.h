// All that is needed to write and send a transaction. TransactionBase.h shows how.
#pragma once

#include "game/transactions/TransactionBase.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/transactions/conditions/TransactionConditions.h"
#include "game/transactions/units/BlockUnits.h"
#include "game/transactions/units/ValueUnits.h"
