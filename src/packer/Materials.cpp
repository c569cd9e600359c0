/*
 * Packs shaders, materials and models into bundles and adds these to the workshop's catalog. Each
 * text goes through the engine's parser as a check, but it is the source text that is stored, not
 * the parsed object. Packing the shaders fills a map from shader name to bundle key, which the
 * materials then use to list the bundles they depend on. Errors that the engine logs while parsing
 * become problems of the file at hand.
 */
#include "packer/Materials.h"

#include <set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "packer/Workshop.h"

namespace packer {
namespace {

using engine::AssetKind;
using engine::BundleWriter;
using engine::Path;

// The key of the bundle that holds each shader, by the shader's name.
using ShaderBundles = std::map<std::string, std::string>;

// The engine's readers log what is wrong with a text; here that is a fault of its file.
class LoggedFaults {
 public:
  // Catches whatever is logged at Error or above while the object lives, so it must be declared
  // before the parsing and last no longer than the work on its file. It holds `problems` by
  // reference, which has to outlive it.
  LoggedFaults(const std::string& file, Problems& problems)
      : _hook(engine::Log::AddHook([file, &problems](engine::LogLevel level, std::string_view message) {
          if (level >= engine::LogLevel::Error) problems.Add({file}, std::string(message));
        })) {}
  // A copy would remove the same hook a second time.
  LoggedFaults(const LoggedFaults&) = delete;
  ~LoggedFaults() { engine::Log::RemoveHook(_hook); }

 private:
  int _hook;
};

void PackShaders(const std::string& folder, const std::string& key, Workshop& workshop, ShaderBundles& bundles) {
  const Sources& sources = workshop.sources;
  std::map<std::string, std::string> includes;
  const auto readInclude = [&](std::string_view name) -> std::optional<std::string> {
    // The shader's own folder wins over the common one: for "shaders/game", an include "a.inc" is
    // sought as shaders/game/a.inc and then as shaders/a.inc.
    for (const std::string& file : {Path::Join(folder, name), Path::Join("shaders", name)}) {
      if (sources.Has(file)) return includes[std::string(name)] = sources.Read(file);
    }
    return std::nullopt;
  };

  BundleWriter bundle(key);
  for (const std::string& file : sources.List(folder, ".shader")) {
    // Without this, a file in shaders/game listed under "shaders" would be packed by both calls,
    // and its name reported as a duplicate.
    if (Path::Folder(file) != folder) continue;

    const LoggedFaults faults(file, workshop.problems);
    const std::string text = sources.Read(file);
    const engine::Ref<engine::Shader> shader = engine::Shader::Parse(text, readInclude);
    // `bundles` is shared by both calls, so a name used in both folders is caught too. An
    // unsupported shader is not entered, and no material will depend on its bundle through it.
    if (shader->IsSupported() && !bundles.emplace(shader->Name(), key).second) {
      workshop.problems.Add({file}, fmt::format("another shader is named \"{}\"", shader->Name()));
    }
    bundle.Add(AssetKind::Shader, Path::WithoutExtension(file), text);
  }
  // Filled by readInclude during the parsing above, so it holds just the includes that were asked
  // for, once each however many shaders share them.
  for (const auto& [name, text] : includes) bundle.Add(AssetKind::Text, key + "/" + name, text);
  workshop.catalog.Add({{folder}, key, Listing::Bundle, bundle.Finish()});
}

void PackMaterial(const std::string& file, const ShaderBundles& shaderBundles, Workshop& workshop) {
  // A set, so that a bundle used by several textures is listed once and the order is the same on
  // every run.
  std::set<std::string> dependencies;
  const auto findTexture = [&](std::string_view path) -> engine::Ref<engine::Texture> {
    const Product* bundle = workshop.catalog.FindAsset(typeid(engine::Texture), path);
    if (!bundle) Location{file}.Fail("there is no texture \"{}\"; is its drawing marked data-repeat?", path);
    dependencies.insert(bundle->key);
    // The parser needs some texture to go on with, but only the text is stored, so the bundle's
    // key is all that matters here.
    return &engine::Texture::White();
  };

  const LoggedFaults faults(file, workshop.problems);
  const std::string text = workshop.sources.Read(file);
  const engine::Ref<engine::Shader> shader = engine::Material::Parse(text, findTexture)->GetShader();
  if (shader && shaderBundles.contains(shader->Name())) dependencies.insert(shaderBundles.at(shader->Name()));

  // The game tells some materials apart by their names, capitals included.
  const std::string path = Path::Join(Path::Folder("material/" + ToAssetPath(file)), Path::Stem(file));
  // The key comes wholly from ToAssetPath, while the path above ends in the file's own stem.
  const std::string key = "material/" + ToAssetPath(file) + ".mat";
  BundleWriter bundle(key, {dependencies.begin(), dependencies.end()});
  workshop.catalog.Add({{file}, key, Listing::Bundle, bundle.Add(AssetKind::Material, path, text).Finish()});
}

void PackModel(const std::string& file, Workshop& workshop) {
  const LoggedFaults faults(file, workshop.problems);
  const std::string text = workshop.sources.Read(file);
  // The result is dropped; parsing is done for the errors it raises.
  engine::Mesh::Parse(text);

  const std::string path = "models/" + ToAssetPath(file);
  const std::string key = path + ".obj";
  workshop.catalog.Add({{file}, key, Listing::Bundle, BundleWriter(key).Add(AssetKind::Mesh, path, text).Finish()});
}

}  // namespace

// The shaders come first because PackMaterial reads the map they fill. Each file has an Attempt of
// its own, so one that fails does not keep the rest from being checked.
void PackMaterialsAndModels(Workshop& workshop) {
  ShaderBundles shaderBundles;
  workshop.problems.Attempt([&] { PackShaders("shaders", "res/shaders.shader", workshop, shaderBundles); });
  workshop.problems.Attempt([&] { PackShaders("shaders/game", "game.shader", workshop, shaderBundles); });

  for (const std::string& file : workshop.sources.List("materials", ".mat")) {
    workshop.problems.Attempt([&] { PackMaterial(file, shaderBundles, workshop); });
  }
  for (const std::string& file : workshop.sources.List("models", ".obj")) {
    workshop.problems.Attempt([&] { PackModel(file, workshop); });
  }
}

}  // namespace packer
