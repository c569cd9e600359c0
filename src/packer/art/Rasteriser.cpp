/*
 * Turns SVG text into pixels: emoji are embedded first, then librsvg parses the result and draws
 * it through the bitmap's pen, scaled to the whole bitmap.
 */
#include "packer/art/Rasteriser.h"

#include <librsvg/rsvg.h>

#include "packer/art/Emoji.h"

#if __has_feature(address_sanitizer)
// The font lookup behind <text> links its caches by offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

namespace packer {
namespace {

// Takes ownership of the error. It must live until its message is formatted and is freed as the
// failure unwinds.
[[noreturn]] void Fail(GError* error, const Location& where) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  where.Fail("{}", error->message);
}

}  // namespace

Bitmap Rasterise(const std::string& svg, int width, int height, const Location& where) {
  const std::string document = EmbedEmoji(svg, where);
  GError* error = nullptr;
  // The data is parsed here, while document is still alive. A null handle is never passed to
  // g_object_unref.
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  if (!handle) Fail(error, where);

  Bitmap bitmap(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle.get(), bitmap.Pen(), &viewport, &error)) Fail(error, where);
  return bitmap;
}

}  // namespace packer
