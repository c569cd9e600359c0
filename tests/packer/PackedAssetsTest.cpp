// What the packer writes, as the engine reads it.
#include <gmock/gmock.h>

#include <utility>

#include "engine/assets/AtlasBinding.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleRequests.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Application.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/video/Movie.h"
#include "tests/packer/PackedContent.h"
#include "tests/support/common/LogRecorder.h"

namespace engine {
namespace {

// Packs the sample content anew for each test and points the engine at the result, so that a test
// loads what has just been written. Builtins come from the package folder, while Download opens
// the published files of the cdn folder directly.
class PackedAssets : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_THAT(content.Pack().problems, testing::IsEmpty());
    Application::Configure({content.OutputPath("package"), content.folder.Path() + "/data"});
  }

  // Published names end in a version, as in far.spriteatlas.3, so the key is compared with the
  // name without its last extension. Gives null if no file has that key.
  Ref<Bundle> Download(const std::string& key) const {
    const std::string folder = content.OutputPath("cdn/farm/Android");
    for (const std::string& file : Files::List(folder)) {
      if (Path::WithoutExtension(file) == key) return Open(Path::Join(folder, file));
    }
    return nullptr;
  }

  // Polls until the request is done, as no frame loop runs here. The result is null for a file
  // that is absent or cut short.
  static Ref<Bundle> Open(const std::string& file) {
    BundleOpenRequest request(file);
    while (!request.Poll()) continue;
    return request.GetBundle();
  }

  static std::vector<Ref<Asset>> ExtractAll(const Ref<Bundle>& bundle) {
    BundleExtractRequest request(bundle);
    while (!request.Poll()) continue;
    return request.Assets();
  }

  static Ref<Sprite> SpriteOf(const Ref<Template>& source) {
    return source->Root().GetComponent<SpriteRenderer>()->GetSprite();
  }

  PackedContent content;
  support::LogRecorder log;
};

TEST_F(PackedAssets, SpritesKeepTheirPivotBorderOutlineAndPixels) {
  // One name has capitals and an extension, the other has neither; both must find their sprite.
  const Ref<Sprite> oak = BuiltinResources::Load<Sprite>("Map/OAK.png");
  const Ref<Sprite> maple = BuiltinResources::Load<Sprite>("map/maple");
  // The viewBox of 20 by 40 becomes 40 by 80 pixels, two per unit. It begins at -10 -30, so the
  // origin lies 10 units from the left and 10 above the bottom, which gives the pivot 20, 20.
  EXPECT_EQ(oak->PixelSize(), Vec2(40, 80));
  EXPECT_EQ(oak->PixelPivot(), Vec2(20, 20));
  EXPECT_EQ(oak->PixelsPerUnit(), 200);
  // The border is written as 1 2 3 4; its second and fourth numbers, doubled, are the top and the
  // bottom.
  EXPECT_EQ(Vec2(maple->Border().top, maple->Border().bottom), Vec2(4, 8));
  // The trunk spans x -5 to 5 and rises 30 units from the origin. At two pixels per unit and 200
  // pixels per world unit, that makes corners at -0.05, 0 and 0.05, 0.3.
  EXPECT_THAT(oak->Outline().at(0), testing::IsSupersetOf({Vec2(-0.05f, 0), Vec2(0.05f, 0.3f)}));

  const Bitmap page = Bitmap::Decode(*BundleReader::Open(content.Output("package/map.spriteatlas"))->Read(0)).value();
  // The fraction runs from the bottom left of the sprite to its top right. The trunk fills the
  // upper 30 of 40 units, so 0.3 is inside it and 0.2 is clear.
  const auto colorAt = [&](const Sprite& sprite, Vec2 fraction) {
    const Vec2 uv = glm::mix(sprite.UvMin(), sprite.UvMax(), fraction);
    const Color color = page.Sample(uv.x, uv.y);
    return Vec3(color.r, color.g, color.a);
  };
  EXPECT_EQ(colorAt(*oak, {0.5f, 1}), Vec3(0, 1, 1)) << "the edge is repeated into the margin";
  EXPECT_EQ(colorAt(*maple, {0.5f, 0.3f}), Vec3(1, 0, 1));
  EXPECT_EQ(colorAt(*maple, {0.5f, 0.2f}), Vec3(0, 0, 0));
}

TEST_F(PackedAssets, BuiltinsComeWithAllThatTheyNeed) {
  const Ref<Template> oak = BuiltinResources::Load<Asset>("Objects/Oak.prefab").As<Template>();
  const Ref<Material> material = oak->Root().GetComponent<SpriteRenderer>()->SharedMaterial();
  EXPECT_EQ(SpriteOf(oak), BuiltinResources::Load<Sprite>("map/oak"));
  EXPECT_EQ(material->Name(), "Swaying");
  EXPECT_EQ(material->GetShader()->Name(), "Test/Sway");
  EXPECT_EQ(material->GetTexture("_Ripple")->Width(), 16);
  // Two beats at 120 per minute last one second.
  EXPECT_FLOAT_EQ(BuiltinResources::Load<AudioClip>("sounds/tune.ogg")->Length(), 1);

  // A key that exists gives null when asked for as another type, and so does a sprite that is left
  // for download.
  EXPECT_FALSE(BuiltinResources::Load<Template>("map/oak"));
  EXPECT_FALSE(BuiltinResources::Load<Sprite>("far/sign"));
}

TEST_F(PackedAssets, ATemplateUsesADependencyThatIsOnlyOpenedAndOutlivesBothBundles) {
  // The atlas is opened but never extracted; the template has to find its sprite through the open
  // bundle.
  Ref<Bundle> atlas = Download("far.spriteatlas");
  Ref<Bundle> bundle = Download("farsign.prefab");
  const Ref<Template> sign = ExtractAll(bundle).at(0).As<Template>();
  // A handle does not keep the bundle alive, so it shows that the last reference is really gone.
  const Handle<Bundle> closed = atlas;
  atlas.Reset();
  bundle.Reset();

  EXPECT_FALSE(closed);
  EXPECT_EQ(sign->Name(), "farsign");
  EXPECT_EQ(sign->Instantiate()->GetComponent<SpriteRenderer>()->GetSprite()->PixelSize(), Vec2(12, 14));
}

TEST_F(PackedAssets, AnAtlasThatArrivesLateFillsTheWaitingSprite) {
  std::map<std::string, AtlasBinding::Delivery> waiting;
  AtlasBinding::SetProvider(
      [&](const std::string& tag, AtlasBinding::Delivery deliver) { waiting[tag] = std::move(deliver); });
  // This template is packaged but its atlas is not, so its sprite is a 1 by 1 placeholder until
  // the atlas is delivered.
  const Ref<Sprite> sprite = SpriteOf(BuiltinResources::Load<Template>("near_sign"));
  // The provider refers to a local map, so it must be removed before the test ends.
  AtlasBinding::SetProvider(nullptr);
  EXPECT_EQ(sprite->PixelSize(), Vec2(1, 1));

  const Ref<SpriteAtlas> atlas = ExtractAll(Download("far.spriteatlas")).back().As<SpriteAtlas>();
  waiting.at(atlas->Tag())(atlas);
  EXPECT_EQ(sprite->PixelSize(), Vec2(12, 14));
}

TEST_F(PackedAssets, AMovieShowsItsShotsInTurnWithItsSound) {
  content.Write("movies/_red.svg", R"(<svg viewBox="0 0 16 9"> <rect width="16" height="9" fill="red"/> </svg>)");
  content.Write("movies/_blue.svg", R"(<svg viewBox="0 0 16 9"> <rect width="16" height="9" fill="blue"/> </svg>)");
  content.Write("movies/intro.xml", R"(<movie size="64 36" sound="tune">
      <shot picture="movies/_red.svg" seconds="1" zoom="1 2"/> <shot picture="movies/_blue.svg" seconds="1"/> </movie>)");
  // The pack in SetUp came before these files, so another is needed.
  ASSERT_THAT(content.Pack().problems, testing::IsEmpty());

  Movie movie(content.OutputPath("package/intro.mp4"));
  // About 255 for red and -255 for blue; the limits of 230 leave room for losses in the video's
  // compression.
  const auto redOverBlueAt = [&](double seconds) {
    movie.AdvanceTo(seconds);
    const std::span<const uint8_t> pixels = movie.Pixels(64, 36);
    return pixels[0] - pixels[2];
  };
  EXPECT_GT(redOverBlueAt(0.8), 230);
  EXPECT_LT(redOverBlueAt(1.8), -230);
  // Two shots of one second each end at 2.
  EXPECT_FALSE(movie.IsOverAt(1.8));
  movie.AdvanceTo(2.1);
  EXPECT_TRUE(movie.IsOverAt(2.1));
  EXPECT_GT(std::ranges::max(movie.Sound().values), 3000);
}

TEST_F(PackedAssets, DamagedBundlesGiveErrorsAndEmptyAssets) {
  const std::string whole = content.Output("package/map/ripple.png");
  const std::string file = content.OutputPath("damaged");
  EXPECT_FALSE(Open(file));
  Files::Write(file, whole.substr(0, whole.size() / 2));
  EXPECT_FALSE(Open(file));

  std::string flipped = whole;
  // Lands in the compressed pixels just after the chunk's name, so the picture is broken while the
  // parts of the bundle around it stay as they were.
  flipped[whole.find("IDAT") + 8] ^= 1;
  EXPECT_THAT(ExtractAll(Bundle::FromBytes(flipped, file)), testing::IsEmpty());
  EXPECT_EQ(log.Take("Damaged bundle"), 2);

  log.Allow("");
  // Every byte is changed in turn. No result is checked, since a bundle may open or not; the loop
  // only has to reach its end.
  for (size_t i = 0; i < whole.size(); ++i) {
    flipped = whole;
    flipped[i] ^= 0x7f;
    if (const Ref<Bundle> bundle = Bundle::FromBytes(flipped, file)) ExtractAll(bundle);
  }
}

}  // namespace
}  // namespace engine
