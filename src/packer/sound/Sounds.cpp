/*
 * Reads the .sounds files in sounds/ one by one, then packs the clips in parallel, each as an Ogg
 * sound in a bundle of its own. The scores go back to the caller, as PackMovies looks up its sound
 * in them.
 */
#include "packer/sound/Sounds.h"

#include "packer/Workshop.h"
#include "packer/sound/Synthesiser.h"
#include "packer/sound/Vorbis.h"

namespace packer {
namespace {

// Raise this when the same recipe would sound different.
constexpr int kRevision = 1;

void PackClip(const Score& score, Workshop& workshop) {
  // Only the synthesis and encoding are cached; the bundle around them is built anew in each run.
  std::string ogg = workshop.cache.FindOrMake(fmt::format("sound {} {}", kRevision, score.recipe),
                                              [&] { return EncodeVorbis(Synthesise(score), kSampleRate); });
  const std::string path = "sounds/" + score.name;
  const std::string key = path + ".ogg";
  workshop.catalog.Add({score.where, key, Listing::Bundle,
                        engine::BundleWriter(key).Add(engine::AssetKind::Sound, path, std::move(ogg)).Finish()});
}

}  // namespace

std::vector<Score> PackSounds(Workshop& workshop) {
  std::vector<Score> scores;
  for (const std::string& file : workshop.sources.List("sounds", ".sounds")) {
    workshop.problems.Attempt([&] {
      for (Score& score : ReadScores(workshop.sources.ReadLines(file))) scores.push_back(std::move(score));
    });
  }
  // The vector no longer grows here, so the references into it stay valid during the parallel
  // work.
  workshop.problems.AttemptInParallel(scores.size(), [&](size_t index) { PackClip(scores[index], workshop); });
  return scores;
}

}  // namespace packer
