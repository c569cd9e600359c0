#pragma once

#include "packer/output/Catalog.h"
#include "packer/output/ProductCache.h"
#include "packer/source/Problems.h"
#include "packer/source/Sources.h"

namespace packer {

// What every step of a run works with.
struct Workshop {
  Sources sources;
  ProductCache cache;
  Catalog catalog;
  Problems problems;

  // Attempts the work on all cores, once for each source file of a folder.
  void ForEachFile(std::string_view folder, std::string_view extension,
                   const std::function<void(const std::string& file)>& work) {
    const std::vector<std::string> files = sources.List(folder, extension);
    problems.AttemptInParallel(files.size(), [&](size_t index) { work(files[index]); });
  }
};

}  // namespace packer
