#pragma once
// render: the screen in a slot's colours as a PNG file, or one sheet of every slot side by side.

#include <optional>
#include <string>
#include <vector>

#include "preview/pixel_buffer.h"
#include "preview/screen_picture.h"

namespace swatchcraft::cli {

// The largest picture render writes.
constexpr long long MostRenderedPixels = 64'000'000;

struct RenderRequest {
  std::optional<int> Slot;  // one slot; none: every slot the window shows, as a sheet
  int Scale = 1;
  bool Search = false;
};

// The picture of one palette DLL's slot (or sheet) on `screen`, as the window draws it. None,
// after saying why on standard error, when the file gives no such slot.
std::optional<RgbImage> RenderDll(const std::string& dll, const ScreenPicture& screen, const RenderRequest& request);

// Every slot's picture side by side, each under its slot number, on white.
RgbImage SlotSheet(const std::vector<std::pair<int, RgbImage>>& columns, int scale);

}  // namespace swatchcraft::cli
