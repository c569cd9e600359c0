// Feeds every file of the folders named on the command line to a fuzzer's entry point, so that the inputs which once
// failed are tried again by every build, without libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsIn(const fs::path& folder) {
  std::vector<fs::path> inputs;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  std::ranges::sort(inputs);
  return inputs;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argumentCount, char** arguments) {
  int replayed = 0;
  for (int argument = 1; argument < argumentCount; ++argument) {
    for (const fs::path& input : InputsIn(arguments[argument])) {
      std::printf("%s\n", input.filename().c_str());
      std::fflush(stdout);

      const std::string bytes = ReadAll(input);
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++replayed;
    }
  }

  // A misspelt folder must not pass for a clean run.
  if (replayed == 0) {
    std::fprintf(stderr, "No inputs to replay\n");
    return 1;
  }
  std::printf("%d inputs replayed\n", replayed);
  return 0;
}
