/*
 * Round-trips text assets through bundles built in memory, on many threads at once and then across
 * an unload of unreferenced assets.
 */
#include <gmock/gmock.h>

#include <barrier>
#include <thread>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/TextAsset.h"

namespace engine {
namespace {

// The packer writes bundles on every core at once, from the first one its process makes.
TEST(Bundles, CanBeWrittenAndReadOnManyThreadsFromTheStart) {
  constexpr int kThreads = 32;
  std::barrier start(kThreads);
  // Each thread writes only its own element, so no lock is needed; an empty string means success.
  std::vector<std::string> failures(kThreads);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      const std::string key = "bundle" + std::to_string(i);
      // Holds every thread until all 32 have arrived, so that their first writes overlap.
      start.arrive_and_wait();
      try {
        const auto reader = BundleReader::Open(BundleWriter(key).Add(AssetKind::Text, "note", key).Finish());
        if (!reader || reader->Key() != key || reader->Read(0) != key) failures[i] = "read back wrong";
      } catch (const std::exception& error) {
        // An exception leaving the thread's function would terminate the whole test program.
        failures[i] = error.what();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_THAT(failures, testing::Each(testing::IsEmpty()));
}

TEST(Bundles, LetGoOfTheAssetsThatNothingElseHoldsAndMakeThemAgain) {
  const Ref<Bundle> bundle = Bundle::FromBytes(
      BundleWriter("notes").Add(AssetKind::Text, "kept", "a").Add(AssetKind::Text, "let_go", "b").Finish(), "notes");
  ASSERT_TRUE(bundle);
  const Ref<Asset> kept = bundle->Extract(0);
  // A Handle does not keep its asset alive, so the unload empties this one while the Ref above
  // holds asset 0.
  const Handle<Asset> letGo = bundle->Extract(1);

  Bundle::UnloadUnusedAssets();
  EXPECT_TRUE(bundle->HasExtracted(*kept));
  EXPECT_FALSE(letGo);
  const Ref<Asset> again = bundle->Extract(1);
  ASSERT_TRUE(again);
  EXPECT_EQ(again.As<TextAsset>()->GetText(), "b");
}

}  // namespace
}  // namespace engine
