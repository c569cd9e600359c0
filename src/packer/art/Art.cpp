/*
 * Turns the SVG sheets and icon lists of art/ into sprite bundles for the catalog, making again
 * only what the cache lacks. ArtReader fills in theme values and collects the drawings by path,
 * and SortIntoSheets assigns them to bundles. PackArt then looks up the bundles, and the bands of
 * atlases whose bundle is missing, before it rasterises, so that pictures are made only for what
 * has to be built. Sheets and groups point into the vector of drawings, which must stay unchanged
 * until the last bundle is made. The lookup, raster, band and bundle stages each run in parallel,
 * and each must end before the next starts.
 */
#include "packer/art/Art.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/base/Files.h"
#include "packer/Workshop.h"
#include "packer/art/IconList.h"
#include "packer/art/Rasteriser.h"
#include "packer/art/SpriteBundle.h"
#include "packer/art/SvgSheet.h"

namespace packer {
namespace {

using engine::Path;
using Theme = std::map<std::string, std::string>;

// Raise these when the same drawings would give other pixels, or the same pixels another bundle.
constexpr int kRasterRevision = 1;
constexpr int kBundleRevision = 4;
// Bands are looked up only for atlases whose bundle is not kept, so changed bands reach kept
// bundles only if kBundleRevision rises too.
constexpr int kBandsRevision = 1;

constexpr std::string_view kTerrainFolder = "terrain/";
constexpr std::string_view kSharedDefinitions = "/_defs.svg";

// Replaces each "$name" by its theme value. A "$" that no letter follows stays as it is; at the
// very end of the text the character after it reads as a null, which is no letter either.
std::string ApplyTheme(std::string text, const Theme& theme, const std::string& file) {
  const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
  for (size_t sign = text.find('$'); sign != text.npos; sign = text.find('$', sign + 1)) {
    if (!std::isalpha(static_cast<unsigned char>(text[sign + 1]))) continue;

    const auto start = text.begin() + static_cast<ptrdiff_t>(sign) + 1;
    const std::string name(start, std::find_if_not(start, text.end(), isNamePart));
    const auto value = theme.find(name);
    if (value == theme.end()) {
      Location{file, 1 + static_cast<int>(std::count(text.begin(), start, '\n'))}.Fail("the theme has no ${}", name);
    }
    text.replace(sign, name.size() + 1, value->second);
  }
  return text;
}

// Turns the files of art/ into drawings.
class ArtReader {
 public:
  ArtReader(Workshop& workshop, const Theme& theme) : _workshop(workshop), _theme(theme) {}

  // Sorted by path.
  std::vector<Drawing> ReadAll() {
    // Drawings may refer to the shared definitions, so these are read first, on one thread. If
    // that fails, no drawing is read at all. Afterwards the parallel work below only looks them
    // up, which needs no lock.
    if (!_workshop.problems.Attempt([&] { ReadSharedDefinitions(); })) return {};

    _workshop.ForEachFile("art", ".svg", [&](const std::string& file) {
      const XmlSource svg = ReadSvg(file);
      const std::string path = ToAssetPath(file);
      for (Drawing& drawing :
           ReadSvgSheet(svg.Root("svg"), Path::Folder(path), Path::FileName(path), SharedWith(file))) {
        Keep(std::move(drawing));
      }
    });
    _workshop.ForEachFile("art", ".icons", [&](const std::string& file) {
      const std::string folder = Path::Folder(ToAssetPath(file));
      for (const SourceLine& line : _workshop.sources.ReadLines(file)) Keep(ReadIcon(line, folder));
    });

    // The map hands the drawings over in path order, whichever thread finished first. Recipes list
    // drawings in this order, so an unchanged folder gives the same recipe on each run.
    std::vector<Drawing> drawings;
    drawings.reserve(_drawings.size());
    for (auto& [path, drawing] : _drawings) drawings.push_back(std::move(drawing));
    return drawings;
  }

 private:
  XmlSource ReadSvg(const std::string& file) const {
    return {file, ApplyTheme(_workshop.sources.Read(file), _theme, file)};
  }

  void ReadSharedDefinitions() {
    std::vector<std::string> files = _workshop.sources.ListAll("art", kSharedDefinitions);
    // These paths all end alike, so a folder's path is shorter than those of the folders inside
    // it. Sorting by length thus reads outer definitions first, and SharedWith can find them as
    // the parent of the inner ones.
    std::ranges::sort(files, {}, &std::string::size);
    for (const std::string& file : files) {
      // The folder's own entry is not in the map yet, so this finds the nearest folder above it,
      // or _none. Entries of a std::map stay in place as others are added, so the pointer stays
      // good.
      SvgDefinitions definitions(&SharedWith(file));
      definitions.AddAll(ReadSvg(file).Root("svg"));
      _sharedByFolder.emplace(Path::Folder(file), std::move(definitions));
    }
  }

  // Climbs from the file's folder towards the root and takes the first definitions it meets, so
  // the nearest folder wins.
  const SvgDefinitions& SharedWith(const std::string& file) const {
    for (std::string folder = Path::Folder(file); !folder.empty(); folder = Path::Folder(folder)) {
      if (const auto found = _sharedByFolder.find(folder); found != _sharedByFolder.end()) return found->second;
    }
    return _none;
  }

  void Keep(Drawing drawing) {
    // An empty folder leads to a path such as "/coin", as ReadIcon builds it from folder, slash
    // and name.
    if (drawing.path.starts_with('/')) drawing.where.Fail("art belongs in a folder below art/");

    // Held over both the search and the insertion, since otherwise two threads could each find the
    // same path free.
    const std::lock_guard lock(_mutex);
    if (const auto taken = _drawings.find(drawing.path); taken != _drawings.end()) {
      drawing.where.Fail("\"{}\" is also drawn at {}", drawing.path, taken->second.where.Describe());
    }
    // Copied, so that the key does not hang on a drawing that is being moved from in the same
    // call.
    const std::string path = drawing.path;
    _drawings.emplace(path, std::move(drawing));
  }

  Workshop& _workshop;
  const Theme& _theme;
  const SvgDefinitions _none;
  std::map<std::string, SvgDefinitions> _sharedByFolder;
  std::mutex _mutex;
  std::map<std::string, Drawing> _drawings;
};

// The drawings of one source file that go into an atlas, or of a few. They get bands of rows of their own on its pages,
// made and kept apart from the others', so that an edit costs the bands of its own file only.
struct BandGroup {
  std::vector<const Drawing*> drawings;
  std::optional<int> height;  // of one band that holds them all, if one can
  std::string recipe;
  std::optional<std::string> bands;
};

// The drawings that go into one bundle.
struct Sheet {
  std::string key;
  Listing listing;
  std::vector<const Drawing*> drawings;
  std::string recipe;
  std::optional<std::string> bundle;
  int width = 0;                  // of an atlas's pages
  std::vector<BandGroup> groups;  // of an atlas that is not kept yet, in file order
};

// Chooses the bundle by folder and size. "terrain/grass/tuft" goes into
// "res/atlas/terrain_grass.spriteatlas", "units/hero" into "units.spriteatlas", or into
// "units/hero.png" if it stands alone. A drawing directly in terrain/ has the folder "terrain"
// without the slash, so it counts as an ordinary one.
Sheet EmptySheetFor(const Drawing& drawing) {
  const std::string folder = Path::Folder(drawing.path);
  if (folder.starts_with(kTerrainFolder)) {
    if (StandsAlone(drawing)) drawing.where.Fail("a terrain sprite must fit into an atlas; try data-scale=\"1\"");
    return {"res/atlas/terrain_" + folder.substr(kTerrainFolder.size()) + ".spriteatlas", Listing::MapBundle};
  }
  if (StandsAlone(drawing)) return {drawing.path + ".png", Listing::Texture};
  return {folder + ".spriteatlas", Listing::Atlas};
}

std::vector<Sheet> SortIntoSheets(const std::vector<Drawing>& drawings, Problems& problems) {
  std::map<std::string, Sheet> sheetsByKey;
  for (const Drawing& drawing : drawings) {
    problems.Attempt([&] {
      const Sheet empty = EmptySheetFor(drawing);
      // The first drawing of a key inserts the sheet; for later ones emplace returns the sheet
      // that is there. No sheet is therefore ever without a drawing. A texture's key comes from
      // the drawing's own unique path, so its sheet holds exactly one.
      sheetsByKey.emplace(empty.key, empty).first->second.drawings.push_back(&drawing);
    });
  }
  std::vector<Sheet> sheets;
  sheets.reserve(sheetsByKey.size());
  for (auto& [key, sheet] : sheetsByKey) sheets.push_back(std::move(sheet));
  return sheets;
}

// Must name everything that the pixels depend on. The path is left out, so drawings with equal
// text and size share one kept raster.
std::string RasterRecipe(const Drawing& drawing) {
  return fmt::format("raster {} {} {} {}", kRasterRevision, drawing.pixelWidth, drawing.pixelHeight, drawing.svg);
}

// Names each drawing's file too, since that decides which band it goes into.
std::string DrawingsRecipe(std::string recipe, const std::vector<const Drawing*>& drawings) {
  for (const Drawing* drawing : drawings) {
    const Border& border = drawing->border;
    recipe += fmt::format("\n{} {} {} {} {} {} {} {} {} {} {}", drawing->where.file, drawing->path, drawing->scale,
                          drawing->pivotX, drawing->pivotY, border.left, border.top, border.right, border.bottom,
                          drawing->repeats, RasterRecipe(*drawing));
  }
  return recipe;
}

// Holds the key as well, because MakeBundle passes it on to the bundle.
std::string BundleRecipe(const Sheet& sheet) {
  return DrawingsRecipe(fmt::format("sprites {} {}", kBundleRevision, sheet.key), sheet.drawings);
}

// The width comes from all drawings of the atlas, so an edit in one file that changes it makes the
// bands of every group anew.
std::string BandsRecipe(const BandGroup& group, int width) {
  return DrawingsRecipe(fmt::format("bands {} {}", kBandsRevision, width), group.drawings);
}

std::vector<const Drawing*> Joined(const BandGroup& one, const BandGroup& other) {
  std::vector<const Drawing*> drawings = one.drawings;
  drawings.insert(drawings.end(), other.drawings.begin(), other.drawings.end());
  return drawings;
}

int RowsOf(const std::vector<BandGroup>& groups) {
  int rows = 0;
  // A group that cannot fit into one band counts as a whole page, so with any other group beside
  // it the sum exceeds a page and the others are still tried for sharing.
  for (const BandGroup& group : groups) rows += group.height.value_or(kAtlasPageSize);
  return rows;
}

// The two groups whose shared band would save the most rows, first of equals; nothing when no two save any.
std::optional<std::pair<size_t, size_t>> BestToShare(const std::vector<BandGroup>& groups, int width) {
  std::optional<std::pair<size_t, size_t>> best;
  int mostSaved = 0;
  for (size_t one = 0; one < groups.size(); ++one) {
    for (size_t other = one + 1; other < groups.size(); ++other) {
      if (!groups[one].height || !groups[other].height) continue;

      const std::optional<int> shared = BandHeight(Joined(groups[one], groups[other]), width);
      // Bands of 300 and 200 rows that can share one of 340 save 160. If they cannot share one,
      // the large number pushes the saving far below zero, without overflow, and the pair is
      // passed over.
      const int saved = *groups[one].height + *groups[other].height - shared.value_or(INT_MAX / 2);
      if (saved <= mostSaved) continue;
      mostSaved = saved;
      best = {one, other};
    }
  }
  return best;
}

// Each file gets a band of its own where all the bands fit on one page. A band is as tall as its tallest picture,
// though, so where they do not, the two files whose shared band saves the most rows share one, until they fit or no
// more rows are saved. Files that share a band are repainted together.
std::vector<BandGroup> GroupByFile(const std::vector<const Drawing*>& drawings, int width) {
  std::map<std::string, BandGroup> groupsByFile;
  for (const Drawing* drawing : drawings) groupsByFile[drawing->where.file].drawings.push_back(drawing);

  std::vector<BandGroup> groups;
  for (auto& [file, group] : groupsByFile) {
    group.height = BandHeight(group.drawings, width);
    groups.push_back(std::move(group));
  }
  // Each round removes one group or stops, so the loop ends. Every height is worked out afresh for
  // each round's pairs.
  while (RowsOf(groups) > kAtlasPageSize) {
    const std::optional<std::pair<size_t, size_t>> pair = BestToShare(groups, width);
    if (!pair) break;

    // The joiner has the higher index of the two, so erasing it leaves the keeper where it is.
    auto [keeper, joiner] = *pair;
    groups[keeper].drawings = Joined(groups[keeper], groups[joiner]);
    groups[keeper].height = BandHeight(groups[keeper].drawings, width);
    groups.erase(groups.begin() + static_cast<ptrdiff_t>(joiner));
  }
  return groups;
}

// Pictures are kept on their own too, so bands or bundles that must be made again can still reuse
// them.
std::string RasteriseToPng(const Drawing& drawing, const ProductCache& cache) {
  return cache.FindOrMake(RasterRecipe(drawing), [&] {
    return Rasterise(drawing.svg, drawing.pixelWidth, drawing.pixelHeight, drawing.where).ToPng();
  });
}

using PngByDrawing = std::map<const Drawing*, std::string>;

PngByDrawing RasteriseWhatIsMissing(const std::vector<Sheet>& sheets, Workshop& workshop) {
  std::vector<const Drawing*> missing;
  const auto add = [&](const std::vector<const Drawing*>& drawings) {
    missing.insert(missing.end(), drawings.begin(), drawings.end());
  };
  for (const Sheet& sheet : sheets) {
    if (sheet.bundle) continue;
    // Textures have no groups, so their drawings are added here; those of an atlas come from its
    // groups that lack bands.
    if (sheet.listing == Listing::Texture) add(sheet.drawings);
    for (const BandGroup& group : sheet.groups) {
      if (!group.bands) add(group.drawings);
    }
  }
  PngByDrawing pngs;
  // Creates all entries before the threads start. Each thread then assigns only to an entry of its
  // own and the map itself no longer changes, so no lock is needed.
  for (const Drawing* drawing : missing) pngs[drawing];
  workshop.problems.AttemptInParallel(
      missing.size(), [&](size_t index) { pngs.at(missing[index]) = RasteriseToPng(*missing[index], workshop.cache); });
  return pngs;
}

// Every drawing asked for must have been rasterised: at() throws for one that
// RasteriseWhatIsMissing skipped.
std::vector<Picture> PicturesOf(const std::vector<const Drawing*>& drawings, const PngByDrawing& pngs) {
  std::vector<Picture> pictures;
  pictures.reserve(drawings.size());
  for (const Drawing* drawing : drawings) pictures.push_back({drawing, Bitmap::FromPng(pngs.at(drawing))});
  return pictures;
}

// The groups of all atlases together, so that the bands of a large one are made side by side.
void MakeMissingBands(std::vector<Sheet>& sheets, const PngByDrawing& pngs, Workshop& workshop) {
  std::vector<std::pair<BandGroup*, int>> missing;
  for (Sheet& sheet : sheets) {
    for (BandGroup& group : sheet.groups) {
      if (!group.bands) missing.emplace_back(&group, sheet.width);
    }
  }
  // Each task writes to a different group, and neither the sheets nor their groups are resized
  // meanwhile, so the pointers hold.
  workshop.problems.AttemptInParallel(missing.size(), [&](size_t index) {
    auto [group, width] = missing[index];
    group->bands = workshop.cache.FindOrMake(
        group->recipe, [&] { return MakeAtlasBands(PicturesOf(group->drawings, pngs), width).ToBytes(); });
  });
}

std::string MakeBundle(const Sheet& sheet, const PngByDrawing& pngs) {
  if (sheet.listing == Listing::Texture) return MakeTextureBundle(sheet.key, PicturesOf(sheet.drawings, pngs).front());

  std::vector<AtlasBands> bands;
  bands.reserve(sheet.groups.size());
  // By now each group has its bands, whether kept or just made; they are joined in file order.
  for (const BandGroup& group : sheet.groups) bands.push_back(AtlasBands::FromBytes(*group.bands));
  return MakeAtlasBundle(sheet.key, bands);
}

}  // namespace

void PackArt(Workshop& workshop, const Theme& theme) {
  const std::vector<Drawing> drawings = ArtReader(workshop, theme).ReadAll();
  std::vector<Sheet> sheets = SortIntoSheets(drawings, workshop.problems);
  workshop.problems.AttemptInParallel(sheets.size(), [&](size_t index) {
    Sheet& sheet = sheets[index];
    sheet.recipe = BundleRecipe(sheet);
    sheet.bundle = workshop.cache.Find(sheet.recipe);
    // A kept bundle needs nothing further, and a texture has no bands to look up.
    if (sheet.bundle || sheet.listing == Listing::Texture) return;

    sheet.width = AtlasWidth(sheet.drawings);
    sheet.groups = GroupByFile(sheet.drawings, sheet.width);
    for (BandGroup& group : sheet.groups) {
      group.recipe = BandsRecipe(group, sheet.width);
      group.bands = workshop.cache.Find(group.recipe);
    }
  });

  const PngByDrawing pngs = RasteriseWhatIsMissing(sheets, workshop);
  // A failed raster leaves an empty entry behind, which must not be read as a PNG. Earlier
  // problems, such as a misplaced drawing, stop the run here too, before anything is added to the
  // catalog.
  if (workshop.problems.Any()) return;
  MakeMissingBands(sheets, pngs, workshop);
  if (workshop.problems.Any()) return;

  workshop.problems.AttemptInParallel(sheets.size(), [&](size_t index) {
    Sheet& sheet = sheets[index];
    if (!sheet.bundle) sheet.bundle = workshop.cache.FindOrMake(sheet.recipe, [&] { return MakeBundle(sheet, pngs); });
    // Moves the bundle out, which is fine only because this is the last use of the sheet.
    workshop.catalog.Add({sheet.drawings.front()->where, sheet.key, sheet.listing, std::move(*sheet.bundle)});
  });
}

}  // namespace packer
