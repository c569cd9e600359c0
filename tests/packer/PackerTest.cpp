/*
 * Packs the sample content and checks the lists, maps, stories and atlases that come out, how
 * little is rewritten after an edit, and which problems faulty sources give. The fixture has
 * already packed once when a test begins, so each Pack within a test works on top of an existing
 * output and cache. Most expected values are derived from the sources in PackedContent.cpp and
 * change with them. The last test needs no content: it turns written scores straight into samples.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/BundleFile.h"
#include "engine/assets/SpriteRecord.h"
#include "engine/base/Digest.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Bitmap.h"
#include "packer/sound/Synthesiser.h"
#include "tests/packer/PackedContent.h"

namespace {

using engine::Format;
using Json = nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Packer : public testing::Test {
 protected:
  void SetUp() override { ASSERT_THAT(content.Pack().problems, IsEmpty()); }

  Json Packaged(const std::string& key) const { return Json::parse(content.Output("package/" + key)); }

  // Finds the first entry whose member has the value. Without a match the result is null, so that
  // a comparison with the expected entry fails. Every entry up to the match must have the member,
  // because a constant Json cannot add it.
  static Json EntryWith(const Json& list, const std::string& member, const Json& value) {
    for (const Json& entry : list) {
      if (entry[member] == value) return entry;
    }
    return {};
  }

  // Checks a list entry against the published file, whose name is made of path and version, as in
  // map.spriteatlas.3. The digest is called md5 in the server list and md in the others, hence the
  // parameter. Output throws if the file is absent.
  void ExpectDownload(const std::string& folder, const Json& entry, const char* digestMember) const {
    const std::string bytes =
        content.Output(Format("{0}/{1}.{2}", folder, entry["p"].get<std::string>(), entry["v"].get<int>()));
    EXPECT_EQ(entry[digestMember], engine::Md5Hex(bytes));
    EXPECT_EQ(entry["fs"], bytes.size());
  }

  PackedContent content;
};

TEST_F(Packer, EveryListedFileCanBeDownloadedAndOnlyRemoteOnesAreLeftOutOfThePackage) {
  const Json serverList = Json::parse(content.Output("server-list.json"));
  ASSERT_EQ(serverList.size(), 5u);
  for (const Json& entry : serverList) ExpectDownload("cdn", entry, "md5");
  EXPECT_EQ(EntryWith(serverList, "akey", "home_bin")["t"], 2);
  EXPECT_EQ(EntryWith(serverList, "p", "staticdata/qtk.txt")["t"], 1);

  const Json packaged = Packaged("localRes.t");
  for (const Json& list : {Packaged("config/abconfig.t"), Packaged("config/gameres.t")}) {
    for (const Json& entry : list["g"]) {
      const std::string key = entry["p"];
      ExpectDownload("cdn/farm/Android", entry, "md");
      // A packaged file is listed with the same digest as its download. A remote one must not be
      // listed at all, which value() turns into an empty text.
      EXPECT_EQ(packaged.value(key, ""), key.starts_with("far") ? "" : entry.value("md", "")) << key;
      // Exactly one of the two must hold: the file is in the package, or its key is remote.
      EXPECT_NE(engine::Files::Exists(content.OutputPath("package/" + key)), key.starts_with("far")) << key;
    }
  }
  EXPECT_EQ(content.Output("backend/mails.json"), "[]");
}

TEST_F(Packer, ListsDescribeObjectsSpritesAndAllDependencies) {
  const Json objects = Packaged("config/abconfig.t");
  // Indirect needs are listed as well: the oak names only its sprite and its material, and the
  // material brings in the ripple texture and the shader.
  EXPECT_EQ(EntryWith(objects["g"], "p", "objects/oak.prefab")["d"],
            R"(["map.spriteatlas", "map/ripple.png", "material/swaying.mat", "res/shaders.shader"])"_json);
  // The size of the objects file, 2 3, becomes x and y. The state idle_r:1.5:mirror:12 becomes md
  // 1 and ox 12, while the plain idle has 0 for both.
  EXPECT_EQ(EntryWith(objects["t"], "i", 7), R"({"i": 7, "p": "objects/oak", "x": 2, "y": 3, "v": 0, "t": 0, "an": [
      {"n": "idle", "t": 1.5, "md": 0, "ox": 0}, {"n": "idle_r", "t": 1.5, "md": 1, "ox": 12}]})"_json);
  EXPECT_EQ(EntryWith(objects["t"], "i", 1), R"({"i": 1, "p": "res/texture/terrain/land/g1.png", "sn": "g1",
      "g": 2147483647, "x": 2, "y": 3, "v": 0, "t": 1})"_json);
  // The slash of terrain/land turns into an underscore in the name of its atlas, and a second
  // atlas with the ending _var must be listed too.
  EXPECT_FALSE(EntryWith(objects["g"], "p", "res/atlas/terrain_land.spriteatlas").is_null());
  EXPECT_FALSE(EntryWith(objects["g"], "p", "res/atlas/v1/terrain_land_var.spriteatlas").is_null());

  const Json sprites = Packaged("config/gameres.t")["t"];
  // The wheat is on an atlas page and has a 1; the repeating ripple has a file of its own and a 0.
  EXPECT_THAT(sprites, Contains(R"({"k": "ui/icon/wheat", "fp": "ui/icon.spriteatlas", "s": "wheat", "a": 1})"_json));
  EXPECT_THAT(sprites, Contains(R"({"k": "map/ripple", "fp": "map/ripple.png", "s": "ripple", "a": 0})"_json));
}

// A cell's id is layer * 250000 + row * 500 + column + 1, followed by its row and column. Row 1,
// column 2 of layer 2 gives 500000 + 500 + 2 + 1 = 500503.
TEST_F(Packer, MapCellsGetIdsFromTheirLayerAndPlace) {
  const Json map = Packaged("maps/home.map");
  EXPECT_EQ(map["mainlayerIndex"], 2);
  // The sand layer borrows the grid of the grass layer but has a key for "s" alone, so only row 0,
  // column 2 is filled, with terrain 1.
  EXPECT_EQ(map["layers"][0]["cells"], R"([{"i": "3,0,2,1"}])"_json);
  // Both cells are "g" and take rim tiles by their neighbours: the upper one, joined only below,
  // gets rim14 with id 2, and the lower one, joined only above, gets rim11 with id 3. The "s" has
  // no tile in this layer and gives no cell.
  EXPECT_EQ(map["layers"][1]["cells"], R"([{"i": "250001,0,0,2"}, {"i": "250501,1,0,3"}])"_json);
  EXPECT_EQ(map["layers"][1]["colcount"], 3);
  // The grid starts at 1 2 with a step of 2, so the two T of "T.T" stand in columns 2 and 6. The
  // hidden place in story.xml falls on the first of them and adds the tag and the last 0.
  EXPECT_EQ(map["layers"][2]["cells"],
            R"([{"i": "500503,1,2,50,2,0", "tag": "old oak"}, {"i": "500507,1,6,50,2"}])"_json);
  EXPECT_EQ(map["fpoints"][0]["ftype"], 1);
  EXPECT_EQ(content.Output("package/maps/home_bin.map"), "7\n");
}

// A quoted 12 stays text, while bare numbers and true become JSON values and a bare word stays
// text. The "&" at the end of a line makes ex false. Members keep the order in which they were
// written.
TEST_F(Packer, StoryValuesKeepTheirTypes) {
  EXPECT_EQ(content.Output("package/story/intro.st"),
            R"([{"t":3,"ex":false,"cs":5.5,"tm":800},{"t":20,"ex":true,"tag":"12","vis":true},)"
            R"({"t":6,"ex":true,"nname":"wren"}])");
}

TEST_F(Packer, SameSourcesGiveSameBytesEvenFromADamagedCache) {
  // The twin lies in another temporary folder, so equal snapshots also show that no path gets into
  // the output.
  const PackedContent twin;
  // The list needs pointers of one type; the twin is constant and the fixture's content is not.
  for (const PackedContent* each : {&std::as_const(content), &twin}) {
    each->Write("movies/intro.xml", R"(<movie size="64 36" sound="tune"> <shot picture="art/far/sign.svg"/> </movie>)");
    ASSERT_THAT(each->Pack().problems, IsEmpty());
  }
  EXPECT_EQ(content.Snapshot(), twin.Snapshot());

  // Every cache file is damaged, and the movie is deleted so that it has to be made again. The
  // pack must notice the damage, arrive at the same bytes and write the movie alone.
  for (const std::string& file : engine::Files::List(twin.settings.cacheFolder)) {
    engine::Files::Append(engine::Path::Join(twin.settings.cacheFolder, file), "damage");
  }
  engine::Files::Delete(twin.OutputPath("package/intro.mp4"));
  EXPECT_EQ(twin.Pack().changedFiles, 1);
  EXPECT_EQ(content.Snapshot(), twin.Snapshot());
}

TEST_F(Packer, AnEditGivesItsFileANewVersionAndTouchesLittleElse) {
  const auto versionOfAtlas = [&] { return EntryWith(Packaged("config/gameres.t")["g"], "p", "map.spriteatlas")["v"]; };
  const Json oldVersion = versionOfAtlas();
  const size_t fileCount = content.Snapshot().size();
  // Unchanged sources must not lead to any file being written.
  EXPECT_EQ(content.Pack().changedFiles, 0);

  // The atlas and its list, packaged and for download, and the two lists that name those.
  content.Edit("templates/theme.xml", "#00ff00", "#00aa00");
  EXPECT_EQ(content.Pack().changedFiles, 6);
  EXPECT_NE(versionOfAtlas(), oldVersion);
  // The version is part of a download's name, so an equal count means that the files of the old
  // version are gone.
  EXPECT_EQ(content.Snapshot().size(), fileCount);
}

TEST_F(Packer, TheFilesOfAnAtlasShareOnePageOnWhichAnEditRepaintsOnlyItsOwnFile) {
  // The pages in the order of the bundle, and the undecoded record of each sprite by its path.
  struct Atlas {
    std::vector<engine::Bitmap> pages;
    std::map<std::string, std::string> records;
  };
  const auto readAtlas = [&] {
    const auto reader = engine::BundleReader::Open(content.Output("package/map.spriteatlas"));
    Atlas atlas;
    for (size_t entry = 0; entry < reader->Entries().size(); ++entry) {
      const engine::BundleEntry& asset = reader->Entries()[entry];
      const std::string bytes = reader->Read(entry).value();
      if (asset.kind == engine::AssetKind::Texture) atlas.pages.push_back(engine::Bitmap::Decode(bytes).value());
      if (asset.kind == engine::AssetKind::Sprite) atlas.records[asset.path] = bytes;
    }
    return atlas;
  };
  const auto pixelsOf = [](const Atlas& atlas, const std::string& path) {
    const engine::SpriteRecord record = engine::SpriteRecord::Parse(atlas.records.at(path)).value();
    // The record's index is used on a list that holds textures alone, which fits as long as the
    // pages come first in the bundle.
    const engine::Bitmap& page = atlas.pages.at(record.textureEntry);
    const engine::Rect& rect = record.layout.rect;
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < rect.height; ++y) {
      for (int x = 0; x < rect.width; ++x) {
        // The rectangle is measured from the bottom of the page, but At counts rows from the top.
        // On a page 64 high, a rectangle with y 10 and height 8 covers rows 46 to 53.
        pixels.push_back(
            page.At(static_cast<int>(rect.x) + x, page.Height() - static_cast<int>(rect.y + rect.height) + y));
      }
    }
    return pixels;
  };
  content.Write("art/map/rocks.svg", R"(<svg viewBox="0 0 6 4"> <rect width="6" height="4" fill="#0000ff"/> </svg>)");
  ASSERT_THAT(content.Pack().problems, IsEmpty());
  const Atlas before = readAtlas();
  ASSERT_EQ(before.pages.size(), 1u);
  // Oak, maple and the new rocks; the repeating ripple is not on the atlas.
  EXPECT_THAT(before.records, testing::SizeIs(3));

  content.Edit("art/map/rocks.svg", "#0000ff", "#0000aa");
  ASSERT_THAT(content.Pack().problems, IsEmpty());
  const Atlas after = readAtlas();
  ASSERT_EQ(after.pages.size(), 1u);
  // Only a colour has changed, so no sprite may move on the page.
  EXPECT_EQ(after.records, before.records);
  EXPECT_NE(pixelsOf(after, "map/rocks"), pixelsOf(before, "map/rocks"));
  for (const char* path : {"map/maple", "map/oak"}) EXPECT_EQ(pixelsOf(after, path), pixelsOf(before, path)) << path;
}

TEST_F(Packer, AFaultIsReportedWithItsPlaceAndLeavesTheOutputWhole) {
  // Each row is one edit, from one text to another, with the start of the problem it must cause
  // and a piece of its reason. The start holds the line where the pack can name one.
  const struct {
    const char *file, *from, *to, *place, *reason;
  } kFaults[] = {
      {"art/map/trees.svg", "#trunk", "#stem", "art/map/trees.svg:2:", "stem"},
      {"art/map/trees.svg", "id=\"maple\"", "id=\"ripple\"", "art/map/", "also drawn"},
      {"art/map/trees.svg", "=#ff0000", "=$bark", "art/map/trees.svg:3:", "$bark"},
      {"art/ui/icon/farm.icons", "🌾", "Q", "art/ui/icon/farm.icons:1:", "has no \"Q\""},
      {"templates/Signs.xml", "near_sign", "farsign", "templates/Signs.xml:3:", "also made"},
      {"templates/Signs.xml", "far/sign", "far/gone", "templates/Signs.xml:2:", "far/gone"},
      {"templates/Signs.xml", "SpriteRenderer", "Sprinkler", "templates/Signs.xml:2:", "Sprinkler"},
      {"templates/Signs.xml", "sprite=", "spite=", "templates/Signs.xml:2:", "spite"},
      {"templates/Signs.xml", "key=\"5\"", "key=\"6\"", "templates/Signs.xml:4:", "no text 6"},
      {"objects/farm.xml", "kit:Tree", "kit:Bush", "objects/farm.xml:2:", "Bush"},
      {"objects/farm.xml", "id=\"3\"", "id=\"7\"", "objects/farm.xml:5:", "duplicate id 7"},
      {"objects/farm.xml", "land/g1", "land/g2", "objects/farm.xml:3:", "no sprite"},
      {"tables/MapResource/farm.csv", "50,7", "50,8",
       "tables/MapResource/farm.csv:2:", "baseID: there is no map object \"8\""},
      {"tables/Icon/farm.csv", "wheat", "rye", "tables/Icon/farm.csv:2:", "path: there is no sprite"},
      {"maps/home.xml", "g.s", "gxs", "maps/home.xml:5:", "no key for \"x\""},
      {"maps/home.xml", "T.T", "T....T", "maps/home.xml:10:", "outside"},
      {"maps/home.xml", "\"entry\"", "\"story\"", "maps/home.xml:1:", "entry point"},
      {"maps/home/story.xml", "\"50\"", "\"51\"", "maps/home/story.xml:1:", "no MapResource row 51"},
      {"materials/Swaying.mat", "Test/Sway", "Test/Still", "materials/Swaying.mat:", "no such shader"},
      {"sounds/farm.sounds", "C4+", "H4+", "sounds/farm.sounds:4:", "H4"},
      {"stories/intro.story", "Bubbles", "Bubble", "stories/intro.story:2:", "Bubble"},
  };
  engine::Log::SetTerminalOutput(false);
  const auto before = content.Snapshot();
  for (const auto& fault : kFaults) {
    // Kept to be put back after the pack, so that each fault is met alone and the content is whole
    // again for the checks after the loop.
    const std::string original =
        engine::Files::Read(engine::Path::Join(content.settings.contentFolder, fault.file)).value();
    content.Edit(fault.file, fault.from, fault.to);
    // One edit may cause several problems, so the expected one only has to be among them.
    EXPECT_THAT(content.Pack().problems, Contains(AllOf(StartsWith(fault.place), HasSubstr(fault.reason))));
    content.Write(fault.file, original);
  }

  // The first name has its template and is not reported. The second has none and is reported under
  // the file that would hold it.
  content.settings.requiredTemplates = {"FarSign", "Prefab/UI/Shop"};
  EXPECT_THAT(content.Pack().problems, ElementsAre(StartsWith("templates/Prefab/UI/Shop.xml")));
  // None of the failed packs above may have changed a published file.
  EXPECT_EQ(content.Snapshot(), before);
}

TEST_F(Packer, ASmallStepThatTheGameNamesWithoutItsRowStopsThePackAtTheName) {
  content.Write("tables/NewHand/farm.csv", "id,step,smallStep\n280101,1,1\n280102,1,2");
  // Each entry holds step, small step, file and line. Only small step 2 of step 1 has a row. The
  // problems come sorted by place, so B.h is first though it is given last.
  content.settings.tutorialSteps = {{1, 2, "../src/Steps.h", 4}, {1, 3, "../src/Steps.h", 5}, {2, 1, "../src/B.h", 9}};
  EXPECT_THAT(content.Pack().problems,
              ElementsAre(StartsWith("../src/B.h:9: the game names small step 1 of tutorial step 2"),
                          StartsWith("../src/Steps.h:5: the game names small step 3 of tutorial step 1")));

  content.settings.tutorialSteps.resize(1);
  EXPECT_THAT(content.Pack().problems, IsEmpty());
}

TEST(Synthesiser, PlaysTheWrittenPitchAndLoopsMusicAtItsLength) {
  const auto scores =
      packer::ReadScores(packer::SplitLines("sound a\n sine | A4\n"
                                            "music b bpm=120 echo=0.5\n bell repeat=2 | -:2 F#3:0.5",
                                            "test"));
  const std::vector<float> tone = packer::Synthesise(scores[0]);
  int cycles = 0;
  // Each cycle crosses zero upwards once, so one second of A4 counts 440, give or take one at the
  // ends.
  for (int i = 1; i < packer::kSampleRate; ++i) cycles += tone[i - 1] < 0 && tone[i] >= 0;
  EXPECT_NEAR(cycles, 440, 1);
  // The tone has to fade out before it stops.
  EXPECT_NEAR(tone.back(), 0, 0.001);

  const std::vector<float> music = packer::Synthesise(scores[1]);
  // A beat at 120 per minute is half a second; 2.5 beats played twice make 2.5 seconds. The echo
  // must not lengthen the loop.
  EXPECT_EQ(music.size(), packer::kSampleRate * 5u / 2);
  // The music opens with a rest of two beats, so any sound in its first tenth of a second is the
  // end of the loop ringing on.
  EXPECT_GT(*std::max_element(music.begin(), music.begin() + packer::kSampleRate / 10), 0.05f) << "the tail wraps";
}

}  // namespace
