// The enumerations of scenes. Tables and saves store them by number.
#pragma once

namespace Tessel {

// The mapType column of Scene.
enum class SceneType { None, MainScene, ExploreScene, ActivityScene, TimeLimitScene };

enum class SceneState { Hide, Show, Open, Exploring, Finish };

// The first entry of the appearCon, openCon and closeCon columns of Scene; the second is its value.
enum class SceneAppearKind { WhenOpen, Always, MissionComplete, LoginDays };
enum class SceneOpenKind { None, HasMission, MissionComplete, Level };
enum class SceneCloseKind { None, AfterNextScene, AfterHours };

}  // namespace Tessel
