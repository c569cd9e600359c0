#pragma once

namespace Tessel {

// The kinds in an Activity row's openCon and closeCon. The second value of both names a scene.
enum class ActivityOpenCon { EnterMap = 1 };
enum class ActivityCloseCon { CloseMap = 1 };

// The row's activityMethod.
enum class ActivityMethod { Score = 1, Rank = 2 };

}  // namespace Tessel
