#include "packer/art/Art.h"

#include <algorithm>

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
constexpr int kBundleRevision = 2;

constexpr std::string_view kTerrainFolder = "terrain/";
constexpr std::string_view kSharedDefinitions = "/_defs.svg";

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
    std::ranges::sort(files, {}, &std::string::size);
    for (const std::string& file : files) {
      SvgDefinitions definitions(&SharedWith(file));
      definitions.AddAll(ReadSvg(file).Root("svg"));
      _sharedByFolder.emplace(Path::Folder(file), std::move(definitions));
    }
  }

  const SvgDefinitions& SharedWith(const std::string& file) const {
    for (std::string folder = Path::Folder(file); !folder.empty(); folder = Path::Folder(folder)) {
      if (const auto found = _sharedByFolder.find(folder); found != _sharedByFolder.end()) return found->second;
    }
    return _none;
  }

  void Keep(Drawing drawing) {
    if (drawing.path.starts_with('/')) drawing.where.Fail("art belongs in a folder below art/");

    const std::lock_guard lock(_mutex);
    if (const auto taken = _drawings.find(drawing.path); taken != _drawings.end()) {
      drawing.where.Fail("\"{}\" is also drawn at {}", drawing.path, taken->second.where.Describe());
    }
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

// The drawings that go into one bundle.
struct Sheet {
  std::string key;
  Listing listing;
  std::vector<const Drawing*> drawings;
  std::string recipe;
  std::optional<std::string> bundle;
};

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
      sheetsByKey.emplace(empty.key, empty).first->second.drawings.push_back(&drawing);
    });
  }
  std::vector<Sheet> sheets;
  sheets.reserve(sheetsByKey.size());
  for (auto& [key, sheet] : sheetsByKey) sheets.push_back(std::move(sheet));
  return sheets;
}

std::string RasterRecipe(const Drawing& drawing) {
  return fmt::format("raster {} {} {} {}", kRasterRevision, drawing.pixelWidth, drawing.pixelHeight, drawing.svg);
}

std::string BundleRecipe(const Sheet& sheet) {
  std::string recipe = fmt::format("sprites {} {}", kBundleRevision, sheet.key);
  for (const Drawing* drawing : sheet.drawings) {
    const Border& border = drawing->border;
    recipe +=
        fmt::format("\n{} {} {} {} {} {} {} {} {} {}", drawing->path, drawing->scale, drawing->pivotX, drawing->pivotY,
                    border.left, border.top, border.right, border.bottom, drawing->repeats, RasterRecipe(*drawing));
  }
  return recipe;
}

std::string RasteriseToPng(const Drawing& drawing, const ProductCache& cache) {
  return cache.FindOrMake(RasterRecipe(drawing), [&] {
    return Rasterise(drawing.svg, drawing.pixelWidth, drawing.pixelHeight, drawing.where).ToPng();
  });
}

using PngByDrawing = std::map<const Drawing*, std::string>;

PngByDrawing RasteriseWhatIsMissing(const std::vector<Sheet>& sheets, Workshop& workshop) {
  std::vector<const Drawing*> missing;
  for (const Sheet& sheet : sheets) {
    if (!sheet.bundle) missing.insert(missing.end(), sheet.drawings.begin(), sheet.drawings.end());
  }
  PngByDrawing pngs;
  for (const Drawing* drawing : missing) pngs[drawing];
  workshop.problems.AttemptInParallel(
      missing.size(), [&](size_t index) { pngs.at(missing[index]) = RasteriseToPng(*missing[index], workshop.cache); });
  return pngs;
}

std::string MakeBundle(const Sheet& sheet, const PngByDrawing& pngs) {
  std::vector<Picture> pictures;
  pictures.reserve(sheet.drawings.size());
  for (const Drawing* drawing : sheet.drawings) pictures.push_back({drawing, Bitmap::FromPng(pngs.at(drawing))});
  if (sheet.listing == Listing::Texture) return MakeTextureBundle(sheet.key, pictures.front());
  return MakeAtlasBundle(sheet.key, pictures);
}

}  // namespace

void PackArt(Workshop& workshop, const Theme& theme) {
  const std::vector<Drawing> drawings = ArtReader(workshop, theme).ReadAll();
  std::vector<Sheet> sheets = SortIntoSheets(drawings, workshop.problems);
  workshop.problems.AttemptInParallel(sheets.size(), [&](size_t index) {
    sheets[index].recipe = BundleRecipe(sheets[index]);
    sheets[index].bundle = workshop.cache.Find(sheets[index].recipe);
  });

  const PngByDrawing pngs = RasteriseWhatIsMissing(sheets, workshop);
  if (workshop.problems.Any()) return;

  workshop.problems.AttemptInParallel(sheets.size(), [&](size_t index) {
    Sheet& sheet = sheets[index];
    if (!sheet.bundle) sheet.bundle = workshop.cache.FindOrMake(sheet.recipe, [&] { return MakeBundle(sheet, pngs); });
    workshop.catalog.Add({sheet.drawings.front()->where, sheet.key, sheet.listing, std::move(*sheet.bundle)});
  });
}

}  // namespace packer
