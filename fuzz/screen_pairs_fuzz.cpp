// The pairs read from any screen picture: an indexed picture whose value FE marks a pixel of a
// fixed background and FF a fixed pixel that counts for nothing. Every pair is an entry on
// another entry or on the fixed background, each pair once, never an entry on itself, and only
// entries the picture shows; the same picture gives the same pairs, the pairs of two copies of a
// picture are its own, and the picture in a slot's colours keeps its size.

#include "fuzz/fuzz_support.h"
#include "preview/screen_picture.h"
#include "readability/screen_pairs.h"

#include <algorithm>
#include <set>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace swatchcraft;
  if (size < 2) return 0;
  const int width = 1 + data[0] % 64;
  std::vector<std::uint8_t> values(data + 1, data + size);
  const int height = static_cast<int>(values.size()) / width;
  if (height == 0) return 0;
  values.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  ScreenPicture screen = *IndexedScreen("fuzz.png", width, height, values, {});
  screen.Backgrounds.push_back({MessageId::TheTitleGradient, EntryOf(208, 184, 255), EntryOf(244, 238, 255)});
  std::set<int> shown;
  for (std::size_t p = 0; p < values.size(); ++p) {
    if (values[p] >= 0xFE) {
      screen.Entries[p] = FixedPixel;
      if (values[p] == 0xFE) screen.BackgroundOf[p] = 0;
    } else {
      shown.insert(values[p]);
    }
  }

  const std::vector<ScreenPair> pairs = FindScreenPairs(screen);
  std::set<std::tuple<int, int>> seen;
  for (const ScreenPair& pair : pairs) {
    FUZZ_CHECK(shown.contains(pair.Foreground));
    FUZZ_CHECK(pair.OnFixed() || shown.contains(pair.Background));
    FUZZ_CHECK(pair.Foreground != pair.Background);
    FUZZ_CHECK(pair.Screen == "fuzz.png" && !pair.Role);
    FUZZ_CHECK(seen.insert({pair.Foreground, pair.Background}).second);
  }
  FUZZ_CHECK(FindScreenPairs(screen) == pairs);
  FUZZ_CHECK(PairsOfScreens({&screen, &screen}) == pairs);
  Palette slot{};
  const RgbImage image = RenderScreen(screen, slot);
  FUZZ_CHECK(image.Width == width && image.Height == height &&
             image.Pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  return 0;
}
