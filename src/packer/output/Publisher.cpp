/*
 * Divides the finished catalog between the downloads and the package, and writes the lists for
 * both. ReadPackageFile comes first, since it adds the fonts to the catalog and returns the
 * prefixes that divide it. Publish only reads the catalog, so the bundle lists have to be in it by
 * then.
 */
#include "packer/output/Publisher.h"

#include <algorithm>

#include "engine/assets/BuiltinResources.h"
#include "engine/base/Files.h"
#include "packer/Workshop.h"
#include "packer/output/Lists.h"
#include "packer/output/OutputFolder.h"

namespace packer {
namespace {

constexpr const char* kOutputFolders[] = {"package", "cdn", "backend"};
// Lies outside the folders above, so DeleteUnwritten does not look at it and StampOfOutput has to
// add it separately.
constexpr const char* kServerListFile = "server-list.json";

void PackFont(const Element& font, Catalog& catalog) {
  font.AllowAttributes({"path", "file"});
  std::optional<std::string> bytes = engine::Files::Read(font.Text("file"));
  if (!bytes) font.Where().Fail("{} is not installed", font.Text("file"));

  const std::string key = font.Text("path") + ".otf";
  engine::BundleWriter bundle(key);
  bundle.Add(engine::AssetKind::Font, font.Text("path"), std::move(*bytes));
  catalog.Add({font.Where(), key, Listing::Bundle, bundle.Finish()});
}

bool IsPackaged(const Product& product, const PublishSettings& settings) {
  const auto startsKey = [&](const std::string& prefix) { return product.key.starts_with(prefix); };
  // With no prefixes everything is packaged. With the prefix maps/, the key maps/1.ab is left to
  // the downloads, unless it is PackageOnly, for which Publish writes no download.
  return product.listing == Listing::PackageOnly || std::ranges::none_of(settings.remotePrefixes, startsKey);
}

}  // namespace

PublishSettings ReadPackageFile(Workshop& workshop) {
  const XmlSource source = workshop.sources.ReadXml("package.xml");
  const Element package = source.Root("package");
  package.AllowAttributes({"cdnRoot"});
  package.AllowChildren({"font", "remote"});

  PublishSettings settings{package.Text("cdnRoot")};
  for (const Element& child : package.Children()) {
    if (child.Name() == "font") PackFont(child, workshop.catalog);
    if (child.Name() == "remote") settings.remotePrefixes.push_back(child.Text("prefix"));
  }
  return settings;
}

// Files come before the lists that name them, and old versions go last.
int Publish(const Workshop& workshop, const PublishSettings& settings, const std::string& folder) {
  OutputFolder output(folder);
  std::vector<const Product*> packaged;
  for (const auto& [key, product] : workshop.catalog.Products()) {
    if (product.listing != Listing::PackageOnly) {
      output.Write("cdn/" + DownloadPath(product, settings.cdnRoot), product.bytes);
    }
    // A packaged product is written a second time, now under its plain key instead of its
    // versioned name.
    if (IsPackaged(product, settings)) {
      output.Write("package/" + key, product.bytes);
      packaged.push_back(&product);
    }
  }
  for (const std::string_view copied : {"package", "backend"}) {
    // The listed names include the folder, so they serve unchanged for both reading and writing.
    for (const std::string& file : workshop.sources.ListAll(copied)) output.Write(file, workshop.sources.Read(file));
  }
  output.Write(engine::Path::Join("package", engine::BuiltinResources::kIndexFile), MakeBuiltinIndex(packaged));
  output.Write("package/localRes.t", MakePackagedList(packaged));
  output.Write(kServerListFile, MakeServerList(workshop.catalog));

  // Until the new server list is in place, the old one still names the old versions, so deleting
  // them any earlier would leave it pointing at nothing.
  for (const char* subfolder : kOutputFolders) output.DeleteUnwritten(subfolder);
  return output.ChangedFiles();
}

std::string StampOfOutput(const std::string& folder) {
  std::string stamp = StampOf(engine::Path::Join(folder, kServerListFile));
  for (const char* subfolder : kOutputFolders) stamp += Sources(engine::Path::Join(folder, subfolder)).Stamp();
  return stamp;
}

}  // namespace packer
