#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "bench/Measure.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "tests/support/GameDriver.h"

namespace bench {
namespace {

using namespace engine;
using support::GameDriver;

constexpr int kSamples = 21;
constexpr int kFloorLayer = 30;
constexpr int kFloorTextureSide = 512;

double CaptureMilliseconds() {
  return ThreadMilliseconds(Rendering::CaptureFrame);
}

// Reading the picture back is what makes the driver finish it, so its cost is measured with every camera off and taken
// off.
double ReadBackMilliseconds() {
  std::vector<Handle<Camera>> cameras = Camera::All();
  std::erase_if(cameras, [](const Handle<Camera>& camera) { return !camera->IsEnabled(); });
  for (const Handle<Camera>& camera : cameras) camera->SetEnabled(false);
  const double readBack = CaptureMilliseconds();
  for (const Handle<Camera>& camera : cameras) camera->SetEnabled(true);
  return readBack;
}

// The box of everything that the frame draws, in the map camera's world.
std::vector<Rect> VisibleBoxes() {
  const auto onMap = [](const Node& node, Vec2 point) {
    return Vec2(Camera::Main()->ScreenToWorldPoint(Canvas::LocalToScreen(node, point)));
  };

  std::vector<Rect> boxes;
  for (const Ref<Node>& root : Scene::Roots()) {
    for (const Handle<Renderer>& renderer : root->GetComponentsInChildren<Renderer>()) {
      if (renderer->IsVisible())
        boxes.push_back(Rect::FromCorners(renderer->WorldBounds().min, renderer->WorldBounds().max));
    }
    for (const Handle<Graphic>& graphic : root->GetComponentsInChildren<Graphic>()) {
      if (!graphic->IsActiveAndEnabled() || graphic->Alpha() == 0) continue;
      const Rect rect = graphic->GetRectTransform().LocalRect();
      boxes.push_back(Rect::FromCorners(onMap(graphic->GetNode(), rect.Min()), onMap(graphic->GetNode(), rect.Max())));
    }
  }
  return boxes;
}

// The map camera with those boxes alone, as one blended and textured mesh, which can be switched on and off.
class Floor {
 public:
  Floor();
  void Show(bool isShown);

 private:
  Handle<Node> _node;
  std::vector<std::pair<Handle<Camera>, int>> _cullingMasks;
};

Floor::Floor() {
  std::vector<Mesh::Placed> quads;
  for (const Rect& box : VisibleBoxes()) {
    quads.push_back({&Mesh::UnitQuad(),
                     Mat4(box.width, 0, 0, 0, 0, box.height, 0, 0, 0, 0, 1, 0, box.Center().x, box.Center().y, 0, 1)});
  }

  const Ref<Material> material = MakeRef<Material>(Material::DefaultSprite());
  material->SetMainTexture(Texture::Create(kFloorTextureSide, kFloorTextureSide, TextureFormat::Rgba));
  _node = Node::Create("Floor");
  _node->SetLayer(kFloorLayer);
  const Handle<MeshRenderer> renderer = _node->AddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Combine(quads, /*mergeSubMeshes=*/true));
  renderer->SetSharedMaterial(material);
  for (const Handle<Camera>& camera : Camera::All()) _cullingMasks.emplace_back(camera, camera->CullingMask());
}

void Floor::Show(bool isShown) {
  _node->SetActive(isShown);
  for (const auto& [camera, mask] : _cullingMasks) {
    if (camera) camera->SetCullingMask(!isShown ? mask : camera == Camera::Main() ? 1 << kFloorLayer : 0);
  }
}

// The frame and the floor take turns, so that a change in the machine's load does not fall between them.
Figures FrameAndFloorMilliseconds(GameDriver& game) {
  Floor floor;
  Figures run(kSamples);
  Figures frame(kSamples);
  Figures floorOnly(kSamples);
  Figures readBack(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    floor.Show(false);
    run[i] = ThreadMilliseconds([&] { game.RunFrames(1); });
    frame[i] = CaptureMilliseconds();
    floor.Show(true);
    floorOnly[i] = CaptureMilliseconds();
    readBack[i] = ReadBackMilliseconds();
  }
  floor.Show(false);
  const auto median = [](Figures& samples) {
    std::ranges::nth_element(samples, samples.begin() + kSamples / 2);
    return samples[kSamples / 2];
  };
  const double readBackMedian = median(readBack);
  return {median(run) + median(frame) - readBackMedian, median(floorOnly) - readBackMedian};
}

// The engine's share of a frame, without the game's components.
void RunEngineAlone() {
  Input::Sample();
  EventSystem::Update();
  Tweens::Update(GameDriver::kFrameSeconds);
  Canvas::UpdateAll();
  Rendering::RenderFrame(/*draw=*/true);
}

// A flat home island with that many bushes. The first thousand stand in the same places on every such map.
std::string BushMap(int count) {
  constexpr int kPerRow = 50;
  std::string rows;
  for (int row = 0; row < count / kPerRow; ++row) rows += std::string(kPerRow, 'b') + "\n";
  return Format(R"(<map id="1" size="344 224" clouds="false">
    <layer name="ground" type="terrain" scale="4" fill="meadow1"/>
    <layer name="main" type="objects" main="true" legend="nature">
      <grid at="16 16" step="4">{0}</grid> <place at="10 50" building="1000000" tag="main"/>
    </layer>
    <point type="entry" id="1" at="10 50"/>
  </map>)",
                rows);
}

void PackWithHome(const std::string& map, const std::string& folder) {
  const std::string sources = folder + "/sources";
  std::filesystem::copy(support::SourceFolder() + "/content", sources, std::filesystem::copy_options::recursive);
  Files::Delete(sources + "/maps/home");
  Files::Write(sources + "/maps/home.xml", map);

  const std::string command =
      Format("'{0}/fernhollow-packer' --content '{1}' --out '{2}/packed' --cache '{0}/../pack-cache' >/dev/null",
             support::BuildFolder(), sources, folder);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the benchmark's map cannot be packed");
}

enum SampleKind : int { kFrame, kLoad };

// A game on that content, whose samples are a frame's parts (its run, its picture and the reading back of an empty
// picture) or the time of a later load, when the pictures are known.
OwnProcess::Sampler StartOn(const std::string& content) {
  auto game = std::make_shared<GameDriver>();
  game->backendSettings.contentDir = content;
  game->Start(support::Save::AfterTutorial);
  game->RunFor(2);
  return [game](int kind) {
    if (kind == kLoad) return Figures{ThreadMilliseconds([&] { game->LogInAgain(); })};
    const double run = ThreadMilliseconds([&] { game->RunFrames(1); });
    return Figures{run, CaptureMilliseconds(), ReadBackMilliseconds()};
  };
}

}  // namespace

void MeasureHomeFrame() {
  const Figures figures = InOwnProcess([] {
    GameDriver game;
    game.Start(support::Save::AfterTutorial);
    game.RunFor(2);
    const Figures frameAndFloor = FrameAndFloorMilliseconds(game);

    RunEngineAlone();
    const double allocations = CountAllocations(RunEngineAlone);
    const double drawCalls = Rendering::DrawCalls();
    return Figures{frameAndFloor[0], frameAndFloor[1], drawCalls, allocations};
  });

  Report("frame_ms_on_one_core", figures[0]);
  Report("frame_vs_floor", figures[0] / figures[1]);
  Report("draw_calls", figures[2]);
  Report("idle_allocations", figures[3]);
}

// Both maps are loaded at once, each in its own process, and measured in turns, as a single load or frame is short
// enough for the machine's load to move it.
void MeasureMapGrowth() {
  constexpr int kLoads = 7;
  const std::array<int, 2> bushes{1000, 4000};
  std::array<support::TemporaryFolder, 2> folders;
  for (size_t map = 0; map < 2; ++map) PackWithHome(BushMap(bushes[map]), folders[map].Path());

  OwnProcess small([&] { return StartOn(folders[0].Path() + "/packed"); });
  OwnProcess large([&] { return StartOn(folders[1].Path() + "/packed"); });
  const auto frames = TakeTurns(small, large, kFrame, kSamples);
  const auto loads = TakeTurns(small, large, kLoad, kLoads);

  const auto frame = [&](size_t map) {
    return MedianOf(frames[map], 0) + MedianOf(frames[map], 1) - MedianOf(frames[map], 2);
  };
  Report("frame_growth", frame(1) / frame(0));
  Report("load_growth", MedianOf(loads[1], 0) / MedianOf(loads[0], 0));
}

}  // namespace bench
