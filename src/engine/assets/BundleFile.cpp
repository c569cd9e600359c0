#include "engine/assets/BundleFile.h"

#include <zip.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/base/Text.h"

namespace engine {
namespace {

// In the order of AssetKind.
constexpr std::string_view kKindNames[] = {"template", "sprite", "texture",  "pattern", "atlas", "sound",
                                           "text",     "font",   "material", "shader",  "mesh"};

// The first member: the bundle's key, then its dependencies, one a line.
constexpr const char* kKeysMember = "keys";

constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;

std::optional<BundleEntry> ToEntry(std::string_view memberName) {
  const size_t slash = memberName.find('/');
  const auto* kind = std::ranges::find(kKindNames, memberName.substr(0, slash));
  if (slash == memberName.npos || kind == std::end(kKindNames)) return std::nullopt;

  return BundleEntry{static_cast<AssetKind>(kind - kKindNames), std::string(memberName.substr(slash + 1))};
}

// Members are stored as they are: the large ones are compressed already, and the others are read the faster.
bool AddMember(zip_t* archive, const std::string& name, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_dostime(archive, index, 0, kFirstOfJanuary1980, 0) == 0;
}

// On its first open the library works out, in two unguarded statics, which operations a source must support. A second
// thread that opens meanwhile can see only the first of them and take a writable source for a read-only one; so the
// first open of the process is made alone.
zip_t* OpenArchive(zip_source_t* source, int flags, zip_error_t* error) {
  static std::once_flag firstOpen;
  std::optional<zip_t*> first;
  std::call_once(firstOpen, [&] { first = zip_open_from_source(source, flags, error); });
  return first ? *first : zip_open_from_source(source, flags, error);
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) return {};

  std::string bytes(stat.size, '\0');
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::unique_ptr<BundleReader> BundleReader::Open(std::string bytes) {
  auto reader = std::make_unique<BundleReader>(std::move(bytes));
  return reader->ReadDirectory() ? std::move(reader) : nullptr;
}

BundleReader::~BundleReader() {
  if (_archive) zip_discard(_archive);
}

bool BundleReader::ReadDirectory() {
  zip_source_t* source = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, nullptr);
  _archive = OpenArchive(source, ZIP_RDONLY, nullptr);
  if (!_archive) {
    zip_source_free(source);
    return false;
  }

  const std::optional<std::string> keys = ReadMember(0);
  if (!keys || zip_name_locate(_archive, kKeysMember, 0) != 0) return false;
  _dependencies = Split(*keys, '\n');
  _key = _dependencies.front();
  _dependencies.erase(_dependencies.begin());

  const zip_int64_t memberCount = zip_get_num_entries(_archive, 0);
  for (zip_int64_t member = 1; member < memberCount; ++member) {
    const char* name = zip_get_name(_archive, member, ZIP_FL_ENC_RAW);
    std::optional<BundleEntry> entry = ToEntry(name ? name : "");
    if (!entry) return false;
    _entries.push_back(std::move(*entry));
  }
  return true;
}

std::optional<std::string> BundleReader::ReadMember(size_t member) const {
  zip_stat_t stat;
  if (zip_stat_index(_archive, member, 0, &stat) != 0 || stat.size > _bytes.size()) return std::nullopt;

  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive, member, 0), zip_fclose);
  if (!file) return std::nullopt;

  // The checksum is compared only by the read that finds the end.
  std::string bytes(stat.size, '\0');
  char beyondEnd = 0;
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
  if (zip_fread(file.get(), &beyondEnd, 1) != 0) return std::nullopt;
  return bytes;
}

BundleWriter::BundleWriter(std::string key, const std::vector<std::string>& dependencies) {
  for (const std::string& dependency : dependencies) key += '\n' + dependency;
  _members.push_back({kKeysMember, std::move(key)});
}

BundleWriter& BundleWriter::Add(AssetKind kind, std::string_view path, std::string source) {
  _members.push_back({Format("{0}/{1}", kKindNames[static_cast<size_t>(kind)], path), std::move(source)});
  return *this;
}

std::string BundleWriter::Finish() const {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_error_t error;
  zip_error_init(&error);
  zip_t* archive = OpenArchive(buffer.get(), ZIP_TRUNCATE, &error);
  if (!archive) {
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error("cannot start a bundle: " + reason);
  }
  zip_error_fini(&error);
  zip_source_keep(buffer.get());

  const auto add = [&](const Member& member) { return AddMember(archive, member.name, member.bytes); };
  if (!std::ranges::all_of(_members, add) || zip_close(archive) != 0) {
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error("cannot write a bundle: " + reason);
  }
  return ReadAll(buffer.get());
}

}  // namespace engine
