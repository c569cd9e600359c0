/*
 * Makes assets from bundle entries on demand and resolves references between bundles. Find matches
 * path and type and calls Extract, which reads an entry and passes its source to Make. Making an
 * asset can lead back into Find, Extract or Resolve for textures, includes and dependencies, so
 * extraction is recursive. Two static tables let bundles be found by file and by key; they hold
 * handles, which do not keep a bundle open.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/AtlasBinding.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/SpriteRecord.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Template.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

using BundleTable = std::map<std::string, Handle<Bundle>>;

BundleTable& OpenByFile() {
  static BundleTable bundles;
  return bundles;
}

// The newest of each key.
BundleTable& OpenByKey() {
  static BundleTable bundles;
  return bundles;
}

Ref<Bundle> Lookup(const BundleTable& table, const std::string& name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : Ref<Bundle>(found->second);
}

// Works on the text alone, without touching the disk: "data/./ui/../a" becomes "data/a". Different
// spellings of a path thus share one table entry.
std::string Normalised(const std::string& file) {
  return std::filesystem::path(file).lexically_normal();
}

// A dependency that nobody has opened is taken from the package.
Ref<Bundle> FindDependency(const std::string& key) {
  const Ref<Bundle> open = Lookup(OpenByKey(), key);
  return open ? open : BuiltinResources::OpenBundle(key);
}

Ref<Texture> MakeTexture(std::string_view png, TextureWrap wrap) {
  Ref<Texture> texture = Texture::FromBytes(png, TextureFilter::Mipmapped);
  texture->SetWrap(wrap);
  return texture;
}

}  // namespace

Ref<Bundle> Bundle::Open(const std::string& file) {
  const Ref<Bundle> open = AlreadyOpen(file);
  // A missing file becomes an empty string, which BundleReader::Open turns down like any other
  // bytes that are no bundle.
  return open ? open : FromBytes(Files::Read(file).value_or(""), file);
}

Ref<Bundle> Bundle::AlreadyOpen(const std::string& file) {
  return Lookup(OpenByFile(), Normalised(file));
}

Ref<Bundle> Bundle::FromBytes(std::string bytes, std::string file) {
  std::unique_ptr<BundleReader> reader = BundleReader::Open(std::move(bytes));
  return reader ? MakeRef<Bundle>(std::move(reader), std::move(file)) : nullptr;
}

Bundle::Bundle(std::unique_ptr<BundleReader> reader, std::string file)
    : _reader(std::move(reader)), _file(std::move(file)) {
  // Slots run parallel to the reader's entries, so one index serves both. The vector does not
  // change size after this, which lets Extract keep a reference to a slot while it calls itself
  // for other entries.
  for (const BundleEntry& entry : _reader->Entries()) _slots.push_back({ToLower(entry.path)});
  OpenByFile()[Normalised(_file)] = this;
  OpenByKey()[_reader->Key()] = this;
}

// Defined here because the header only declares BundleReader, and destroying the unique_ptr needs
// the full type.
Bundle::~Bundle() = default;

Ref<Asset> Bundle::Extract(size_t entry) {
  // Marked before it is made, so that an entry which refers to itself finds nothing.
  Slot& slot = _slots.at(entry);
  // A damaged entry also keeps its mark, so it is read and logged once, and later calls return
  // nothing.
  if (std::exchange(slot.tried, true)) return slot.asset;

  const BundleEntry& description = _reader->Entries()[entry];
  if (std::optional<std::string> source = _reader->Read(entry)) slot.asset = Make(entry, std::move(*source));
  // Covers both bytes that could not be read and a source that Make turned down.
  if (!slot.asset) {
    Log::Error(Format("Damaged bundle {0}: cannot read \"{1}\"", _file, description.path));
  } else if (description.kind != AssetKind::Shader) {
    // Shaders are left out because materials look them up by name, which the path must not
    // replace.
    slot.asset->SetName(Path::FileName(description.path));
  }
  return slot.asset;
}

Ref<Asset> Bundle::Find(const std::type_info& type, std::string_view path) {
  const std::string lowerPath = ToLower(path);
  for (size_t entry = 0; entry < _slots.size(); ++entry) {
    // Entries of different kinds may share a path, so both must match. The type is compared
    // exactly: asking for the base class Asset finds nothing here.
    if (_slots[entry].lowerPath == lowerPath && ClassOf(_reader->Entries()[entry].kind) == type) return Extract(entry);
  }
  return nullptr;
}

void Bundle::UnloadUnusedAssets() {
  // Held here, so that none closes while its assets are looked at.
  std::vector<Ref<Bundle>> open;
  for (const auto& [file, bundle] : OpenByFile()) {
    if (bundle) open.emplace_back(bundle);
  }
  bool any = true;
  // Dropping one asset can free another that was already passed. If the sprite in slot 2 is the
  // last holder of the texture in slot 0, the first round drops the sprite, the second the
  // texture, and the third finds nothing and ends the loop.
  while (any) {
    any = false;
    for (const Ref<Bundle>& bundle : open) any |= bundle->UnloadUnused();
  }
}

bool Bundle::UnloadUnused() {
  bool any = false;
  for (Slot& slot : _slots) {
    if (!slot.asset) continue;

    // Let go of it, and take it back when it lives on elsewhere.
    const Handle<Asset> held = slot.asset;
    slot.asset.Reset();
    if (held) {
      slot.asset = held;
      continue;
    }
    // Clearing the mark lets Extract make the asset anew. Damaged entries were skipped above and
    // stay marked.
    slot.tried = false;
    any = true;
  }
  return any;
}

bool Bundle::HasExtracted(const Asset& asset) const {
  // Compares addresses, so an equal asset from another bundle does not count, nor does one that
  // has been unloaded.
  return std::ranges::any_of(_slots, [&](const Slot& slot) { return slot.asset == &asset; });
}

Ref<Asset> Bundle::Make(size_t entry, std::string source) {
  const auto& [kind, path] = _reader->Entries()[entry];
  switch (kind) {
    case AssetKind::Template: return Template::Parse(source, std::bind_front(&Bundle::Resolve, this));
    case AssetKind::Sprite: return MakeSprite(source);
    case AssetKind::Texture: return MakeTexture(source, TextureWrap::Clamp);
    case AssetKind::Pattern: return MakeTexture(source, TextureWrap::Repeat);
    // An atlas takes nothing from its source; its path is the tag.
    case AssetKind::Atlas: return MakeAtlas(path);
    case AssetKind::Sound: return AudioClip::FromBytes(std::move(source));
    case AssetKind::Text: return MakeRef<TextAsset>(std::move(source));
    case AssetKind::Font: return Font::FromBytes(std::move(source));
    case AssetKind::Material: return MakeMaterial(source);
    case AssetKind::Shader: return MakeShader(source);
    case AssetKind::Mesh: return Mesh::Parse(source);
  }
  return nullptr;
}

Ref<Asset> Bundle::MakeSprite(std::string_view source) {
  const std::optional<SpriteRecord> record = SpriteRecord::Parse(source);
  // An entry number that could not be parsed is -1, which counts as a huge unsigned value in this
  // comparison and is turned down with the rest.
  if (!record || record->textureEntry >= _slots.size()) return nullptr;
  // Checked before extracting, so that a record naming a sprite, even itself, starts no further
  // work. A Pattern passes too.
  if (ClassOf(_reader->Entries()[record->textureEntry].kind) != typeid(Texture)) return nullptr;

  // Going through the slot gives all sprites of one sheet the same texture.
  const Ref<Texture> texture = Extract(record->textureEntry).As<Texture>();
  return texture ? Sprite::Create(texture, record->layout) : nullptr;
}

Ref<Asset> Bundle::MakeAtlas(const std::string& tag) {
  const auto atlas = MakeRef<SpriteAtlas>(tag);
  for (size_t entry = 0; entry < _slots.size(); ++entry) {
    if (_reader->Entries()[entry].kind != AssetKind::Sprite) continue;
    // A damaged sprite is left out, and the atlas is still made.
    if (const Ref<Sprite> sprite = Extract(entry).As<Sprite>()) atlas->Add(sprite);
  }
  return atlas;
}

Ref<Asset> Bundle::MakeShader(std::string_view source) {
  return Shader::Parse(source, [this](std::string_view name) -> std::optional<std::string> {
    // Includes are text entries of this same bundle, under its key: "common" in a bundle with the
    // key "fx" is looked up as "fx/common".
    const Ref<TextAsset> include = Find(typeid(TextAsset), _reader->Key() + "/" + std::string(name)).As<TextAsset>();
    return include ? std::optional(include->GetText()) : std::nullopt;
  });
}

// A material finds its shader by name, among those that have been made.
Ref<Asset> Bundle::MakeMaterial(std::string_view source) {
  // The shaders of all dependencies must exist before the material is parsed. For those already
  // made, Extract just returns the slot.
  for (const std::string& key : _reader->Dependencies()) {
    const Ref<Bundle> dependency = FindDependency(key);
    for (size_t entry = 0; dependency && entry < dependency->EntryCount(); ++entry) {
      if (dependency->_reader->Entries()[entry].kind == AssetKind::Shader) dependency->Extract(entry);
    }
  }
  return Material::Parse(source,
                         [this](std::string_view path) { return Resolve(typeid(Texture), path).As<Texture>(); });
}

Ref<Asset> Bundle::Resolve(const std::type_info& type, std::string_view path) {
  if (Ref<Asset> own = Find(type, path)) return own;

  const std::string atlasKey = ToLower(Path::Folder(path)) + ".spriteatlas";
  const std::vector<std::string>& keys = _reader->Dependencies();
  // For "ui/common/coin" the atlas key is "ui/common.spriteatlas". A late sprite is used only when
  // that key is a dependency and its bundle can be neither found open nor opened from the package.
  if (type == typeid(Sprite) && std::ranges::find(keys, atlasKey) != keys.end() && !FindDependency(atlasKey)) {
    // Ends the search even when there is no provider and the result is empty.
    return AtlasBinding::LateSprite(ToLower(path));
  }
  for (const std::string& key : keys) {
    const Ref<Bundle> dependency = FindDependency(key);
    // Find is enough here, without a further Resolve, because the key list already includes
    // indirect dependencies. The first in the list that has the asset wins.
    if (Ref<Asset> asset = dependency ? dependency->Find(type, path) : nullptr) return asset;
  }
  return nullptr;
}

}  // namespace engine
