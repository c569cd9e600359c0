/*
 * Gives download tests a content folder of their own, made of symbolic links to the packed
 * content, in which the server list and single package files can be replaced. UseOwnServerList
 * comes first: it points the backend at that folder and fills packedList, which CachedFile needs.
 */
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/base/Files.h"
#include "game/Prelude.h"
#include "game/resources/lists/S2CDetail.h"
#include "tests/support/GameDriver.h"

namespace Tessel {

// The content is the packed one, except for the lists that the test changes.
class Downloads : public support::Scenario {
 protected:
  void UseOwnServerList() {
    const std::filesystem::path packed = game.backendSettings.contentDir;
    const std::filesystem::path own = content.Path();
    for (const char* folder : {"cdn", "backend"}) std::filesystem::create_symlink(packed / folder, own / folder);
    std::filesystem::create_directory(own / "package");
    // Linked file by file, unlike the two folders above, so that one entry can be swapped without
    // touching the packed folder.
    for (const std::filesystem::path entry : std::filesystem::directory_iterator(packed / "package")) {
      std::filesystem::create_symlink(entry, own / "package" / entry.filename());
    }
    packedList = Files::Read(packed / "server-list.json").value();
    game.backendSettings.contentDir = content.Path();
  }

  void ServeList(const std::string& list) { Files::Write(content.Path() + "/server-list.json", list); }

  // As if every file had changed since the application was installed.
  void OutdateThePackage() {
    UseOwnServerList();
    ServeList(packedList);
    // The link must go first, since writing through it would overwrite the packed file itself.
    std::filesystem::remove(content.Path() + "/package/localRes.t");
    Files::Write(content.Path() + "/package/localRes.t", "{}");
  }

  // Where the download of the listed file is kept.
  std::string CachedFile(const std::string& key) {
    const std::vector<Ref<S2CDetail>> entries = S2CDetail::ParseList(packedList).value();
    for (const Ref<S2CDetail>& entry : entries) {
      if (entry->p == key) return Format("{0}/cache_fernhollow/{1}.{2}", game.DataFolder(), key, entry->v);
    }
    throw std::invalid_argument(key + " is not listed");
  }

  void PutInCache(const std::string& key, const std::string& bytes) { Files::Write(CachedFile(key), bytes); }

  int FileRequests() { return game.Backend().RequestCount("cdn"); }

  support::TemporaryFolder content;
  std::string packedList;
};

}  // namespace Tessel
