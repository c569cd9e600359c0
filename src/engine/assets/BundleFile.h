// The bundle format: a zip file whose members, named "<kind>/<path>", are the sources of its assets in order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine {

// A Pattern is a texture that repeats.
enum class AssetKind { Template, Sprite, Texture, Pattern, Atlas, Sound, Text, Font, Material, Shader, Mesh };

struct BundleEntry {
  AssetKind kind = AssetKind::Text;
  std::string path;  // without extension, such as "ui/common/coin"
};

// Reads a bundle from memory. Safe to use off the main thread.
class BundleReader {
 public:
  // Null when the bytes are not a bundle.
  static std::unique_ptr<BundleReader> Open(std::string bytes);

  explicit BundleReader(std::string bytes) : _bytes(std::move(bytes)) {}
  BundleReader(const BundleReader&) = delete;
  ~BundleReader();

  // The key under which the bundle is published, and the keys of all bundles that it needs, directly or not.
  const std::string& Key() const { return _key; }
  const std::vector<std::string>& Dependencies() const { return _dependencies; }

  const std::vector<BundleEntry>& Entries() const { return _entries; }
  // Nothing when the entry is damaged.
  std::optional<std::string> Read(size_t entry) const { return ReadMember(entry + 1); }

 private:
  bool ReadDirectory();
  std::optional<std::string> ReadMember(size_t member) const;

  std::string _bytes;
  zip* _archive = nullptr;
  std::string _key;
  std::vector<std::string> _dependencies;
  std::vector<BundleEntry> _entries;
};

// Makes a bundle. Equal calls give equal bytes.
class BundleWriter {
 public:
  explicit BundleWriter(std::string key, const std::vector<std::string>& dependencies = {});

  BundleWriter& Add(AssetKind kind, std::string_view path, std::string source);
  std::string Finish() const;

 private:
  struct Member {
    std::string name;
    std::string bytes;
  };

  std::vector<Member> _members;
};

}  // namespace engine
