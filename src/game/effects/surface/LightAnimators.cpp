/*
 * Gives two light effects their shader properties as tables of names and starting values, handed
 * to the ShaderCtrl base. The flare also carries a time offset, which travels outside the table
 * through WriteState.
 */
#include "game/effects/surface/LightAnimators.h"

namespace Tessel {
namespace {

const ComponentType<GLightFlareCrtl> kFlareType("GLightFlareCrtl");
const ComponentType<GSunRayCrtl> kRaysType("GSunRayCrtl");

}  // namespace

GLightFlareCrtl::GLightFlareCrtl()
    : ShaderCtrl(Others::Dropped, {{"m_BreathingSpeed", 1},
                                   {"m_BreathingPower", 0.1},
                                   {"m_Transparent", 0.5},
                                   {"m_Width", 1},
                                   {"m_Height", 1}}) {}

void GLightFlareCrtl::OnEnable() {
  // Drawn afresh on each enable, and before Play, so that playback starts with the new offset.
  m_TimeOffset = RandomTimeOffset();
  Play();
}

GSunRayCrtl::GSunRayCrtl()
    : ShaderCtrl(Others::Dropped, {{"_Color", Color::White()},
                                   {"_StretchX", 4},
                                   {"_StretchY", 0.2},
                                   {"_RollingSpeedX", 0},
                                   {"_RollingSpeedY", 1}}) {}

}  // namespace Tessel
