/*
 * Runs a whole packing: it compares a stamp of the inputs and output with the last run's, fills a
 * catalog from the sources, and publishes that catalog. Faults gather in the workshop's problems
 * instead of ending the run at the first one. Publishing starts only when there are none, so a
 * faulty run leaves the output alone. The new stamp is written last, once the output is complete.
 */
#include "packer/Packer.h"

#include <set>

#include "engine/assets/AssetTypes.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "game/staticdata/schema/AllRows.h"
#include "packer/Materials.h"
#include "packer/Stories.h"
#include "packer/Workshop.h"
#include "packer/art/Art.h"
#include "packer/maps/MapObjects.h"
#include "packer/maps/MapPalette.h"
#include "packer/maps/Maps.h"
#include "packer/movie/Movies.h"
#include "packer/output/Lists.h"
#include "packer/output/Publisher.h"
#include "packer/sound/Sounds.h"
#include "packer/tables/Tables.h"
#include "packer/templates/Templates.h"

namespace packer {
namespace {

using engine::AssetKind;
using engine::Files;
using engine::Path;

constexpr const char* kTablesKey = "staticdata/qtk.txt";

// Table faults carry full paths; these are cut down to start from the content folder, as
// PackResult promises.
void Report(const std::vector<TableProblem>& faults, Workshop& workshop) {
  for (const TableProblem& fault : faults) {
    workshop.problems.Add({fault.file.lexically_relative(workshop.sources.Folder()), fault.line}, fault.reason);
  }
}

void CheckTutorialSteps(const Tables& tables, const std::vector<NamedTutorialStep>& named, Problems& problems) {
  std::set<std::pair<int, int>> rows;
  for (const auto& row : tables.Rows<Tessel::NewHand>()) rows.emplace(row->getStep(), row->getSmallStep());
  for (const NamedTutorialStep& name : named) {
    // Both numbers must match in one row: step 3 with small step 2 is not satisfied by rows (3, 1)
    // and (2, 2).
    if (rows.contains({name.step, name.smallStep})) continue;
    problems.Add({name.file, name.line}, engine::Format("the game names small step {0} of tutorial step {1}, which has "
                                                        "no row in tables/NewHand",
                                                        name.smallStep, name.step));
  }
}

// Each kind of reference is named in its own way, so the name is first turned into what the
// catalog or the map objects go by. A sound "click.ogg" is looked up as "sounds/click", and a
// story "intro" as "story/intro.st".
bool Exists(const AssetReference& asset, const Catalog& catalog, const MapObjects& objects) {
  const auto has = [&](AssetKind kind, const std::string& path) {
    return catalog.FindAsset(engine::ClassOf(kind), Path::WithoutExtension(path)) != nullptr;
  };
  switch (asset.kind) {
    case AssetReference::Kind::Sprite: return has(AssetKind::Sprite, asset.name);
    case AssetReference::Kind::Sound: return has(AssetKind::Sound, "sounds/" + asset.name);
    case AssetReference::Kind::Template: return has(AssetKind::Template, asset.name);
    case AssetReference::Kind::MapObject: return objects.Find(engine::ParseInt(asset.name)) != nullptr;
    case AssetReference::Kind::Map: return catalog.Has(MapKey(Path::Stem(asset.name)));
    case AssetReference::Kind::Story: return catalog.Has(StoryKey(asset.name));
  }
  return false;
}

// Goes in stages, and stops after one with faults: what failed would only be reported again as missing.
void FillCatalog(Workshop& workshop, const PackSettings& settings) {
  Problems& problems = workshop.problems;
  // Read before anything else, since the art is packed with the kit's theme and the templates with
  // the kit itself.
  const engine::TemplateKit kit = ReadKit(workshop);
  if (problems.Any()) return;

  PackArt(workshop, kit.Theme());
  // The argument is evaluated first, so the sounds are packed before the movies that take their
  // result.
  PackMovies(workshop, PackSounds(workshop));
  PackStories(workshop);
  const MapObjects objects(workshop);
  const Tables tables = Tables::Load(Path::Join(workshop.sources.Folder(), "tables"));
  Report(tables.Problems(), workshop);
  CheckTutorialSteps(tables, settings.tutorialSteps, problems);
  if (problems.Any()) return;

  // Materials look up their textures in the catalog, so this has to follow PackArt.
  PackMaterialsAndModels(workshop);
  PackTemplates(workshop, kit, objects.Templates(),
                [&](int id) { return tables.Has(Tessel::GameText::DATA_TYPE, id); });
  PackMaps(workshop, MapPalette(objects, tables));
  if (problems.Any()) return;

  // These checks look for finished products, so they wait until the art, sounds, stories,
  // templates and maps are all in the catalog. Faults found from here on do not stop this
  // function; Pack checks for them before it publishes.
  objects.CheckLooks(workshop);
  Report(tables.MissingAssets([&](const AssetReference& asset) { return Exists(asset, workshop.catalog, objects); }),
         workshop);
  for (const std::string& path : settings.requiredTemplates) {
    if (workshop.catalog.Has(TemplateKey(path))) continue;
    problems.Add({"templates/" + path + ".xml"}, "the game declares this template, but it is missing");
  }
  workshop.catalog.Add({{"tables"}, kTablesKey, Listing::Configuration, tables.Pack()});
  // Works from the catalog, so it comes after the last product has been added.
  AddBundleLists(workshop.catalog, objects.ToJson());
}

}  // namespace

PackResult Pack(const PackSettings& settings) {
  Workshop workshop{Sources(settings.contentFolder), ProductCache(settings.cacheFolder)};

  // There is nothing to do when the sources, this program and the output are all as the last run left them.
  const std::string inputs =
      workshop.sources.Stamp() + StampOf("/proc/self/exe") + engine::Join(settings.requiredTemplates, "\n");
  // Reads the output folder anew at each call: the first call describes what the last run left,
  // the one after Publish describes the new files.
  const auto stamp = [&] { return engine::Md5Hex(inputs + StampOfOutput(settings.outputFolder)); };
  const std::string stampFile = Path::Join(settings.outputFolder, "stamp");
  if (Files::Read(stampFile) == stamp()) return {};

  PublishSettings publishing;
  // Turns an exception into a problem. `publishing` may then still hold its defaults, but the
  // check below returns before it is used.
  workshop.problems.Attempt([&] {
    publishing = ReadPackageFile(workshop);
    FillCatalog(workshop, settings);
  });
  if (workshop.problems.Any()) return {workshop.problems.Lines()};

  // Outside the Attempt, so a failure to write reaches the caller as an exception. The stamp is
  // then not renewed, and the next run does not take the output for finished.
  const int changedFiles = Publish(workshop, publishing, settings.outputFolder);
  // Not worth a sync: a lost stamp costs no more than another packing.
  Files::Write(stampFile, stamp(), Files::Sync::Skip);
  return {.changedFiles = changedFiles};
}

}  // namespace packer
