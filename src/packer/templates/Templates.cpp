/*
 * Turns the files under templates/ and the templates handed in into bundles, in passes whose order
 * matters. PackTemplates files them by path, expands them with the kit, builds each with real
 * components to learn what it needs, and only then bundles them. The passes share the
 * TemplateTable, whose entries gain first their source, then the xml, then the names of what they
 * use. Bundling comes last because the dependencies of one template run through the entries of
 * others.
 */
#include "packer/templates/Templates.h"

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"
#include "engine/ui/Font.h"
#include "packer/Workshop.h"

namespace packer {
namespace {

using engine::Asset;
using engine::MakeRef;
using engine::Path;
using engine::Ref;

constexpr const char* kThemeFile = "templates/theme.xml";
constexpr std::string_view kKitFolder = "templates/kit";

// The component that shows a GameText row; a key that is not a number is shown as it stands.
constexpr std::string_view kTextComponent = "LocalizationText";
constexpr std::string_view kTextKey = "key";

// `source` points into the vector that PackTemplates holds, which must not grow or move once the
// table is being filled.
struct ExpandedTemplate {
  const TemplateSource* source = nullptr;
  std::string xml;
  std::set<std::string> bundles;    // keys of what it needs, apart from templates
  std::set<std::string> templates;  // paths of those that it names
};

using TemplateTable = std::map<std::string, ExpandedTemplate>;

std::vector<TemplateSource> ReadTemplateFile(const std::string& file, const Sources& sources) {
  const XmlSource source = sources.ReadXml(file);
  const std::string path = ToAssetPath(file);
  if (source.Root().Name() != "templates") return {ReadTemplate(source.Root(), path, Listing::Bundle)};

  std::vector<TemplateSource> templates;
  source.Root().AllowChildren({"template"});
  for (const Element& holder : source.Root().Children()) {
    holder.AllowAttributes({"name"});
    // The holder's name replaces the file's: under a path a/b, a holder named Card gives a/card.
    // Files in one folder can therefore claim the same path, which PackTemplates reports.
    const std::string name = engine::ToLower(holder.Text("name"));
    templates.push_back(ReadInlineTemplate(holder, Path::Join(Path::Folder(path), name), Listing::Bundle));
  }
  return templates;
}

void ReadTemplateFiles(Workshop& workshop, std::vector<TemplateSource>& templates) {
  std::mutex mutex;
  workshop.ForEachFile("templates", ".xml", [&](const std::string& file) {
    // ReadKit reads these. The added slash keeps a file such as templates/kitchen.xml from passing
    // for part of the kit.
    if (file == kThemeFile || file.starts_with(std::string(kKitFolder) + '/')) return;

    std::vector<TemplateSource> read = ReadTemplateFile(file, workshop.sources);
    // Reading happens outside the lock, which guards only the shared vector.
    const std::lock_guard lock(mutex);
    std::ranges::move(read, std::back_inserter(templates));
  });
}

// A field only needs something of the right class to be checked.
Ref<Asset> StandIn(const std::type_info& type) {
  using namespace engine;
  if (type == typeid(Sprite)) return Sprite::Create(&Texture::White());
  if (type == typeid(Texture)) return &Texture::White();
  if (type == typeid(SpriteAtlas)) return MakeRef<SpriteAtlas>("");
  if (type == typeid(Material)) return Material::Create(nullptr);
  if (type == typeid(Mesh)) return MakeRef<Mesh>();
  if (type == typeid(Font)) return MakeRef<Font>();
  if (type == typeid(AudioClip)) return MakeRef<AudioClip>();
  if (type == typeid(Template)) return MakeRef<Template>();
  // The same answer as for a missing asset, so another asset class that components refer to needs
  // a line above.
  return nullptr;
}

// Builds the template with the real components, as the game will, and notes what it asks for.
void Check(ExpandedTemplate& checked, const TemplateTable& all, Workshop& workshop) {
  const auto resolve = [&](const std::type_info& type, std::string_view path) -> Ref<Asset> {
    if (type == typeid(engine::Template)) {
      // Templates are looked up in the table, as their bundles are not made yet. The lookup is in
      // lower case, so a source's path must be too for others to find it.
      if (!all.contains(engine::ToLower(path))) return nullptr;
      checked.templates.insert(engine::ToLower(path));
    } else {
      const Product* bundle = workshop.catalog.FindAsset(type, path);
      if (!bundle) return nullptr;
      checked.bundles.insert(bundle->key);
      // What the bundle itself needs goes in here, since GatherDependencies goes on only through
      // templates.
      checked.bundles.insert(bundle->dependencies.begin(), bundle->dependencies.end());
    }
    return StandIn(type);
  };
  std::vector<std::string> faults;
  // The built template is dropped: what counts is the faults and the names that `resolve` noted on
  // the way.
  engine::Template::Parse(checked.xml, resolve, &faults);
  for (const std::string& fault : faults) workshop.problems.Add(fault);
}

// A fault inside a kit widget is reported where the template uses the widget: `place` is the innermost origin that lies
// in the template's own file.
void CheckTexts(const engine::Element& element, const std::string& ownFile, std::string place,
                const std::function<bool(int id)>& isText, Problems& problems) {
  // The colon keeps a longer file name with the same beginning from matching. `place` is a copy,
  // so a change here reaches the children but not the siblings.
  if (element.origin.starts_with(ownFile + ':')) place = element.origin;
  if (element.name == kTextComponent) {
    const std::string key = element.Attribute(kTextKey);
    const std::optional<int> id = engine::TryParseInt(key);
    if (id && !isText(*id)) {
      // If a.xml:5 uses a widget whose text stands at kit.xml:12, `place` is still a.xml:5 and the
      // problem reads "a.xml:5: <LocalizationText> (the kit's, at kit.xml:12): there is no text
      // 77".
      const std::string inKit = element.origin == place ? "" : fmt::format(" (the kit's, at {})", element.origin);
      problems.Add(fmt::format("{}: <{}>{}: there is no text {}", place, element.name, inKit, key));
    }
  }
  for (const engine::Element& child : element.children) CheckTexts(child, ownFile, place, isText, problems);
}

void GatherDependencies(const ExpandedTemplate& user, const TemplateTable& all, std::set<std::string>& keys) {
  keys.insert(user.bundles.begin(), user.bundles.end());
  for (const std::string& path : user.templates) {
    // `keys` also marks what was visited, so a cycle ends. If A names B and B names A, starting
    // from A adds B, then A, and stops at B. The starting template is not added beforehand, so
    // finding its own key afterwards proves a cycle, which MakeBundle relies on.
    if (keys.insert(TemplateKey(path)).second) GatherDependencies(all.at(path), all, keys);
  }
}

Product MakeBundle(const ExpandedTemplate& expanded, const TemplateTable& all) {
  const TemplateSource& source = *expanded.source;
  const std::string key = TemplateKey(source.path);
  std::set<std::string> dependencies;
  GatherDependencies(expanded, all, dependencies);
  if (dependencies.contains(key)) source.where.Fail("the template refers back to itself");

  engine::BundleWriter bundle(key, {dependencies.begin(), dependencies.end()});
  return {source.where, key, source.listing,
          bundle.Add(engine::AssetKind::Template, source.path, expanded.xml).Finish()};
}

}  // namespace

std::string TemplateKey(const std::string& path) {
  return engine::ToLower(path) + ".prefab";
}

engine::TemplateKit ReadKit(Workshop& workshop) {
  // The file name becomes the origin of the kit's elements, by which CheckTexts tells them from a
  // template's own.
  const auto read = [&](const std::string& file) { return engine::Element::Parse(workshop.sources.Read(file), file); };
  engine::TemplateKit kit;
  if (workshop.sources.Has(kThemeFile)) workshop.problems.Attempt([&] { kit.AddTheme(read(kThemeFile)); });
  for (const std::string& file : workshop.sources.List(kKitFolder, ".xml")) {
    // One Attempt for each file, so a fault in one widget file does not keep the others from being
    // read.
    workshop.problems.Attempt([&] { kit.AddWidgets(read(file)); });
  }
  return kit;
}

void PackTemplates(Workshop& workshop, const engine::TemplateKit& kit, std::vector<TemplateSource> templates,
                   const std::function<bool(int id)>& isText) {
  Problems& problems = workshop.problems;
  ReadTemplateFiles(workshop, templates);

  TemplateTable all;
  std::vector<ExpandedTemplate*> list;
  for (const TemplateSource& source : templates) {
    // The templates handed in stand before those read from files, so they keep a disputed path;
    // the later source is reported and left out. Pointers to the entries stay valid because a map
    // does not move them as it grows.
    const auto [entry, isNew] = all.emplace(source.path, ExpandedTemplate{&source});
    if (isNew) {
      list.push_back(&entry->second);
    } else {
      problems.Add(source.where,
                   fmt::format("\"{}\" is also made by {}", source.path, entry->second.source->where.Describe()));
    }
  }
  // Each job writes only to its own entry, so the table needs no lock.
  problems.AttemptInParallel(list.size(), [&](size_t index) {
    const TemplateSource& source = *list[index]->source;
    const engine::Element expanded = engine::ExpandTemplate(source.root, kit);
    CheckTexts(expanded, source.where.file, source.where.Describe(), isText, problems);
    list[index]->xml = expanded.ToXml();
  });

  // Nodes and components belong to one thread.
  for (ExpandedTemplate* expanded : list) {
    // The xml is assigned last in the job above, so it is still empty if expansion failed, and
    // there is nothing to build.
    if (!expanded->xml.empty()) Check(*expanded, all, workshop);
  }
  // The loop above must be finished: each job reads the names noted for other templates, and from
  // here on the table no longer changes.
  problems.AttemptInParallel(list.size(), [&](size_t index) { workshop.catalog.Add(MakeBundle(*list[index], all)); });
}

}  // namespace packer
