/*
 * Writes a small set of sources that the packer tests share, and lets them change it and compare
 * what is packed from it. The constructor fills the content folder from one table; a test then
 * alters files with Write or Edit, packs again and compares Snapshots. The sources refer to each
 * other by name and id, and the tests expect certain lines, ids and counts, so a change to the
 * table can upset several of them.
 */
#include "tests/packer/PackedContent.h"

#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

using engine::Files;
using engine::Path;

namespace {

// The game's own text component lies outside the packer; templates only need its name and its key.
class KeyedText : public engine::Component {
 public:
  // The name given here is the attribute that a template may set; the packer reports attributes
  // that a component does not have.
  void Describe(engine::Fields& fields) override { fields.Add("key", _key); }

 private:
  std::string _key;
};
// The Label widget below uses this name as its tag. Without the registration its templates would
// be reported as faulty, like the unknown Sprinkler in PackerTest.cpp.
const engine::ComponentType<KeyedText> kGameTextType("LocalizationText");

// Much hangs together here: the map's resource 50 is the MapResource row whose baseID is 7, object
// 7 is the oak, and that is a kit:Tree with the sprite map/oak. Keys that begin with "far" are
// left for download, so FarSign is remote while near_sign is packaged, though both show far/sign.
// Fault tests name problems by line, so a line break added inside a text shifts what they expect.
const std::pair<const char*, const char*> kSources[] = {
    {"package.xml", R"(<package cdnRoot="farm"> <remote prefix="far"/> </package>)"},
    {"backend/mails.json", "[]"},

    {"templates/theme.xml", R"(<Theme> <Value name="leaf" is="#00ff00"/> </Theme>)"},
    {"templates/kit/tree.xml",
     R"(<Kit> <Widget id="Tree" look=""> <Node> <SpriteRenderer sprite="$look" material="material/Swaying"/> </Node>
        </Widget>
        <Widget id="Label" key=""> <Rect> <LocalizationText key="$key"/> </Rect> </Widget> </Kit>)"},
    {"templates/Signs.xml", R"(<templates>
        <template name="FarSign"> <Node> <SpriteRenderer sprite="far/sign"/> </Node> </template>
        <template name="near_sign"> <Node> <SpriteRenderer sprite="far/sign"/> </Node> </template>
        <template name="SignLabel"> <kit:Label key="5"/> </template>
      </templates>)"},

    {"art/_defs.svg", R"(<svg> <defs> <rect id="trunk" x="-5" y="-30" width="10" height="30"/> </defs> </svg>)"},
    {"art/map/trees.svg", R"(<svg>
        <symbol id="oak" viewBox="-10 -30 20 40"> <use href="#trunk" fill="$leaf"/> </symbol>
        <symbol id="maple" data-from="oak" data-swap="$leaf=#ff0000" data-border="1 2 3 4"/>
      </svg>)"},
    {"art/map/ripple.svg", R"(<svg viewBox="0 0 8 8" data-repeat="true"> <rect width="4" height="4"/> </svg>)"},
    {"art/far/sign.svg", R"(<svg viewBox="0 0 6 7"> <text y="6" font-family="Quicksand">i</text> </svg>)"},
    {"art/terrain/land/tiles.svg", R"(<svg> <symbol id="g1" viewBox="-8 -8 16 8"/> </svg>)"},
    {"art/ui/icon/farm.icons", "wheat 🌾 badge=❤️ hue=20  # a comment"},

    {"shaders/_wind.glsl", "float Wind() { return 1.0; }"},
    {"shaders/sway.shader", "@name Test/Sway\n@property texture _Ripple = 1 1 1 1\n@common\n#include \"_wind.glsl\"\n"},
    {"materials/Swaying.mat", "shader Test/Sway\ntexture _Ripple = map/ripple"},
    {"sounds/farm.sounds", "sound chop\n  noise decay=0.05 | 1800>300:0.1\nmusic tune bpm=120\n  pluck | C4+E4 -"},
    {"stories/intro.story", "CameraZoom cs=5.5 tm=800 &\nBubbles tag=\"12\" vis=true\nLoadNpc nname=wren"},

    {"objects/farm.xml", R"(<objects size="2 3">
        <object id="7" name="oak" states="idle:1.5 idle_r:1.5:mirror:12"> <kit:Tree look="map/oak"/> </object>
        <terrain id="1" name="grass" sprite="terrain/land/g1" type="1"/>
        <terrain id="2" name="rim14" sprite="terrain/land/g1"/>
        <terrain id="3" name="rim11" sprite="terrain/land/g1"/>
      </objects>)"},
    {"tables/MapResource/farm.csv", "id,baseID\n50,7"},
    {"tables/Icon/farm.csv", "id,path\n1,UI/icon/wheat.png"},
    {"tables/GameText/farm.csv", "id,text_EN,text_CH\n5,Far,远"},
    {"maps/home.xml", R"(<map id="1" size="8 12">
        <layer name="sand" type="terrain" scale="4" grid="grass"> <key chars="s" tile="grass"/> </layer>
        <layer name="grass" type="terrain" scale="4"> <key chars="g" tile="grass" edge="rim"/> <key chars="s"/>
          <grid>
            g.s
            g
          </grid>
        </layer>
        <layer name="main" type="objects" main="true"> <key chars="T" resource="50"/>
          <grid at="1 2" step="2"> T.T </grid>
        </layer>
        <point type="entry" id="1" at="0 1"/>
      </map>)"},
    {"maps/home/story.xml", R"(<map> <place at="1 2" resource="50" tag="old oak" hidden="true"/> </map>)"},
};

}  // namespace

PackedContent::PackedContent() {
  // Nothing is packed yet; a test calls Pack itself.
  for (const auto& [file, text] : kSources) Write(file, text);
}

void PackedContent::Write(const std::string& file, const std::string& text) const {
  Files::Write(Path::Join(settings.contentFolder, file), text);
}

void PackedContent::Edit(const std::string& file, const std::string& from, const std::string& to) const {
  const std::string text = Files::Read(Path::Join(settings.contentFolder, file)).value();
  // A piece that is not found throws, so that a test whose edit no longer fits the source fails
  // here instead of packing unchanged content.
  if (!engine::Contains(text, from)) throw std::invalid_argument(file + " has no " + from);
  Write(file, engine::Replace(text, from, to));
}

std::map<std::string, std::string> PackedContent::Snapshot() const {
  // Keyed by the path within the output folder, so that outputs in different temporary folders can
  // be compared.
  std::map<std::string, std::string> digests;
  for (const std::string& file : Files::List(settings.outputFolder)) {
    // The stamp is left out, so two outputs that differ only in it count as equal.
    if (file != "stamp") digests[file] = engine::Md5Hex(Output(file));
  }
  return digests;
}
