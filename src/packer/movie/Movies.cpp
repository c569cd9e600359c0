/*
 * Turns each slide show in movies/ into an MP4 product of the catalog. An XML file becomes a
 * storyboard of shots, and that together with all it draws on becomes a recipe. Only when the
 * cache has nothing for the recipe are the pictures rasterised, the score synthesised and the
 * frames encoded. The storyboard points into the scores, so they must outlive it.
 */
#include "packer/movie/Movies.h"

#include <algorithm>
#include <cmath>

#include "packer/Workshop.h"
#include "packer/art/Rasteriser.h"
#include "packer/movie/MovieEncoder.h"
#include "packer/sound/Synthesiser.h"

namespace packer {
namespace {

// Raise this when the same sources would give another movie.
constexpr int kRevision = 1;

// Half a second, or 12 frames. A shot lasts at least a second, so its own fade has ended before
// the next shot starts, and at most two shots overlap.
constexpr int kFadeFrames = kFramesPerSecond / 2;
constexpr int kLargestSide = 1920;
constexpr float kLongestShot = 60;

struct Shot {
  Location where;
  std::string svg;
  int firstFrame = 0;
  int frameCount = 0;
  std::vector<float> zoom;
};

struct Storyboard {
  int width = 0;
  int height = 0;
  int frameCount = 0;
  std::vector<Shot> shots;
  const Score* score = nullptr;
};

Shot ReadShot(const Element& shot, int firstFrame, const Sources& sources) {
  shot.AllowAttributes({"picture", "seconds", "zoom"});
  const std::string picture = shot.Text("picture");
  if (!sources.Has(picture)) shot.Where().Fail("there is no file \"{}\"", picture);

  const float seconds = shot.Float("seconds", 2);
  const std::vector<float> zoom = shot.Floats("zoom", {1, 1});
  if (seconds < 1 || seconds > kLongestShot) shot.Where().Fail("a shot lasts from 1 to {} seconds", kLongestShot);
  if (std::ranges::min(zoom) < 1) shot.Where().Fail("zoom must be at least 1");
  return {{picture}, sources.Read(picture), firstFrame, static_cast<int>(seconds * kFramesPerSecond), zoom};
}

Storyboard ReadStoryboard(const Element& movie, const Sources& sources, const std::vector<Score>& scores) {
  movie.AllowAttributes({"size", "sound"});
  movie.AllowChildren({"shot"});
  const std::vector<int> size = movie.Ints("size", {640, 360});
  for (const int side : size) {
    if (side < 2 || side > kLargestSide || side % 2 != 0) movie.Where().Fail("sides are even, up to {}", kLargestSide);
  }

  Storyboard board{size[0], size[1]};
  for (const Element& shot : movie.Children()) {
    // The running total is where the next shot starts: shots of 2 and 3 seconds start at frames 0
    // and 48 and make a movie of 120 frames.
    board.shots.push_back(ReadShot(shot, board.frameCount, sources));
    board.frameCount += board.shots.back().frameCount;
  }
  if (board.shots.empty()) movie.Where().Fail("a movie needs a shot");

  if (movie.Has("sound")) {
    const auto score = std::ranges::find(scores, movie.Text("sound"), &Score::name);
    if (score == scores.end()) movie.Where().Fail("there is no sound \"{}\"", movie.Text("sound"));
    board.score = &*score;
  }
  return board;
}

// Each shot fades in over the one before it, which goes on zooming meanwhile.
Bitmap DrawFrame(const Storyboard& board, const std::vector<Bitmap>& pictures, int frame) {
  Bitmap canvas(board.width, board.height);
  for (size_t i = 0; i < board.shots.size(); ++i) {
    const Shot& shot = board.shots[i];
    const double age = frame - shot.firstFrame;
    // A shot stays on for the fade of its successor. One of 48 frames is last drawn at age 59,
    // when the next, at age 11, has just become opaque.
    if (age < 0 || age >= shot.frameCount + kFadeFrames) continue;

    const double zoom = std::lerp(double{shot.zoom[0]}, double{shot.zoom[1]}, age / (shot.frameCount + kFadeFrames));
    // With the + 1 the opacity runs from 1/12 at age 0 to 1 at age 11, so a shot already shows in
    // its first frame.
    canvas.Blend(pictures[i], zoom, std::min((age + 1) / kFadeFrames, 1.0));
  }
  return canvas;
}

std::string Shoot(const Storyboard& board) {
  std::vector<Bitmap> pictures;
  pictures.reserve(board.shots.size());
  for (const Shot& shot : board.shots) pictures.push_back(Rasterise(shot.svg, board.width, board.height, shot.where));

  // The film holds only a span of this, so the vector has to live until EncodeMovie returns.
  const std::vector<float> sound = board.score ? Synthesise(*board.score) : std::vector<float>();
  return EncodeMovie({
      .width = board.width,
      .height = board.height,
      .frameCount = board.frameCount,
      .drawFrame = [&](int frame) { return DrawFrame(board, pictures, frame); },
      .sound = sound,
      .sampleRate = kSampleRate,
  });
}

}  // namespace

void PackMovies(Workshop& workshop, const std::vector<Score>& scores) {
  workshop.ForEachFile("movies", ".xml", [&](const std::string& file) {
    const XmlSource source = workshop.sources.ReadXml(file);
    const Storyboard board = ReadStoryboard(source.Root("movie"), workshop.sources, scores);

    // The markup holds the sizes, seconds and zooms but only the names of the pictures and the
    // sound, so their contents are added. Otherwise an edited picture would bring back the old
    // movie.
    std::string recipe = fmt::format("movie {} {}", kRevision, source.Root().Markup());
    for (const Shot& shot : board.shots) recipe += shot.svg;
    if (board.score) recipe += board.score->recipe;
    workshop.catalog.Add(
        {{file}, ToAssetPath(file) + ".mp4", Listing::PackageOnly, workshop.cache.FindOrMake(recipe, [&] {
           return Shoot(board);
         })});
  });
}

}  // namespace packer
