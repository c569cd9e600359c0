/*
 * Turns colours into text or packed integers and back, reads the clock, searches and relayers the
 * scene tree, and does small plane and rotation sums. The text parsers check the length first,
 * then read each channel by its index; the writers build RGBA text by appending alpha to the RGB
 * text. Nothing here keeps state between calls.
 */
#include "game/framework/util/GameUtil.h"

#include <charconv>
#include <cmath>

#include "engine/base/Clock.h"
#include "game/framework/util/ComUtils.h"

namespace Tessel {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kChannelMax = 255;

// One '#' plus two digits per channel is the minimum, so three channels need 7 characters. Longer
// text passes and its tail is ignored, which lets the RGB parser read "#RRGGBBAA".
bool HasHexChannels(std::string_view hex, size_t channels) {
  return hex.starts_with('#') && hex.size() > 2 * channels;
}

// The end pointer must reach both digits: "1G" stops after the 1 and so gives 0, not 1. Call it
// only after HasHexChannels, as it does not check the length.
int HexChannel(std::string_view hex, int channel) {
  const char* pair = hex.data() + 1 + 2 * channel;
  uint8_t value = 0;
  return std::from_chars(pair, pair + 2, value, 16).ptr == pair + 2 ? value : 0;
}

std::string ChannelText(float channel) {
  return ToUpper(ToText(RoundToInt(channel * kChannelMax), "x2"));
}

}  // namespace

int64_t GameUtil::GetUtcUnix() {
  return Clock::UnixSeconds();
}

int64_t GameUtil::GetTimeStamp(bool inSeconds) {
  // The offset is in seconds, so a zone one hour ahead adds 3600, or 3600000 for milliseconds.
  const int64_t offset = Clock::UtcOffset(Clock::UnixSeconds());
  return ComUtils::GetTimeStamp(inSeconds) + (inSeconds ? offset : offset * kMillisecondsPerSecond);
}

Color GameUtil::HexToColorRGB(std::string_view hex, Color defaultColor) {
  if (!HasHexChannels(hex, 3)) return defaultColor;
  return Color::FromBytes(HexChannel(hex, 0), HexChannel(hex, 1), HexChannel(hex, 2));
}

Color GameUtil::HexToColorRGBA(std::string_view hex, Color defaultColor) {
  if (!HasHexChannels(hex, 4)) return defaultColor;
  return Color::FromBytes(HexChannel(hex, 0), HexChannel(hex, 1), HexChannel(hex, 2), HexChannel(hex, 3));
}

std::string GameUtil::ColorToHexRGB(Color color) {
  return '#' + ChannelText(color.r) + ChannelText(color.g) + ChannelText(color.b);
}

std::string GameUtil::ColorToHexRGBA(Color color) {
  return ColorToHexRGB(color) + ChannelText(color.a);
}

Color GameUtil::Uint2Color(uint32_t rgba) {
  // For 0xFF000080 the shift leaves 0xFF0000 as the colour, and the low byte 0x80 becomes alpha
  // 128 / 255, about 0.5.
  return Color::FromRgb(rgba >> 8).WithAlpha(static_cast<float>(rgba & kChannelMax) / kChannelMax);
}

uint32_t GameUtil::Color2Uint(Color color) {
  return ComUtils::RgbaColor(color.r, color.g, color.b, color.a);
}

Handle<Node> GameUtil::FindSubTransform(const Node& root, std::string_view name) {
  // Starting at the children is what leaves the root out. One child's whole subtree is searched
  // before the next child.
  for (const Ref<Node>& child : root.Children()) {
    if (Handle<Node> found = child->Find(name)) return found;
  }
  return nullptr;
}

void GameUtil::SetLayer(Node& root, int layer, int excludeLayer) {
  // An inactive node ends the walk for its whole branch, while a node on the excluded layer keeps
  // its layer but still has its children visited.
  if (!root.IsActiveSelf()) return;

  if (root.Layer() != excludeLayer) root.SetLayer(layer);
  for (const Ref<Node>& child : root.Children()) SetLayer(*child, layer, excludeLayer);
}

Vec3 GameUtil::CalPlaneLineIntersectPoint(Vec3 planeVector, Vec3 planePoint, Vec3 lineVector, Vec3 linePoint) {
  const float slope = glm::dot(planeVector, lineVector);
  if (Approximately(slope, 0)) return Vec3(0);
  // With plane normal (0,0,1) through z = 5 and a line from the origin along (0,0,2), the factor
  // is 5 / 2 and the point (0,0,5). Neither vector needs unit length.
  return linePoint + lineVector * (glm::dot(planeVector, planePoint - linePoint) / slope);
}

// The axis must have unit length, because angleAxis does not normalise it.
Quat GameUtil::AxisRotationToQuaternion(float ax, float ay, float az, float rotation) {
  return glm::angleAxis(rotation, Vec3(ax, ay, az));
}

Quat GameUtil::EulerAnglesToQuaternion(float ax, float ay, float az) {
  return Quat(Vec3(ax, ay, az));
}

bool GameUtil::IsZeroVector(Vec3 v) {
  constexpr float kTolerance = 0.001f;
  // Tests each component, not the length, so (0.0009, 0.0009, 0.0009) counts as zero.
  return std::abs(v.x) < kTolerance && std::abs(v.y) < kTolerance && std::abs(v.z) < kTolerance;
}

}  // namespace Tessel
