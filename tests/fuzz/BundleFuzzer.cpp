// Any bytes either open as a bundle or give nothing, and a bundle that opens writes back into one that reads the same.
// The writer takes only UTF-8 names, which the reader leaves unchecked, so a bundle with others is not written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/BundleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace engine;

  const std::unique_ptr<BundleReader> bundle = BundleReader::Open({reinterpret_cast<const char*>(data), size});
  if (!bundle) return 0;

  BundleWriter writer(bundle->Key(), bundle->Dependencies());
  std::vector<std::string> sources;
  for (size_t entry = 0; entry < bundle->Entries().size(); ++entry) {
    std::optional<std::string> source = bundle->Read(entry);
    if (!source) return 0;

    writer.Add(bundle->Entries()[entry].kind, bundle->Entries()[entry].path, *source);
    sources.push_back(std::move(*source));
  }

  std::string written;
  try {
    written = writer.Finish();
  } catch (const std::runtime_error&) {
    return 0;
  }

  const std::unique_ptr<BundleReader> copy = BundleReader::Open(written);
  if (!copy || copy->Key() != bundle->Key() || copy->Dependencies() != bundle->Dependencies()) std::abort();
  if (copy->Entries().size() != sources.size()) std::abort();
  for (size_t entry = 0; entry < sources.size(); ++entry) {
    const BundleEntry& original = bundle->Entries()[entry];
    const BundleEntry& written = copy->Entries()[entry];
    if (written.kind != original.kind || written.path != original.path || copy->Read(entry) != sources[entry]) {
      std::abort();
    }
  }
  return 0;
}
