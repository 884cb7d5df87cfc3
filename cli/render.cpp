#include "cli/render.h"

#include <unistd.h>

#include <iostream>

#include "cli/command_steps.h"
#include "cli/commands.h"
#include "cli/screens_cli.h"
#include "files/file_io.h"
#include "files/native_path.h"
#include "user_pictures/png_file.h"
#include "tools/phone_screen/pixel_font.h"

namespace swatchcraft::cli {
namespace {

void Error(const std::string& message) { std::cerr << "swatchcraft-cli: " << message << "\n"; }

void Fill(RgbImage& image, int left, int top, int width, int height, std::uint8_t value) {
  for (int y = top; y < top + height; ++y)
    std::fill_n(
        image.Pixels.data() +
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(left)) * 3,
        static_cast<std::size_t>(width) * 3, value);
}

void Paste(RgbImage& sheet, const RgbImage& picture, int left, int top) {
  const auto row = static_cast<std::size_t>(picture.Width) * 3;
  for (int y = 0; y < picture.Height; ++y)
    std::copy_n(picture.Pixels.data() + static_cast<std::size_t>(y) * row, row,
                sheet.Pixels.data() + (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(sheet.Width) +
                                       static_cast<std::size_t>(left)) *
                                          3);
}

}  // namespace

RgbImage SlotSheet(const std::vector<std::pair<int, RgbImage>>& columns, int scale) {
  // Margins and the label strip grow with the pictures, so the sheet looks alike at any scale.
  const int gap = 8 * scale, label = (FontRows + 3) * scale;
  int width = gap, height = 0;
  for (const auto& [slot, picture] : columns) {
    width += picture.Width + gap;
    height = std::max(height, picture.Height);
  }
  RgbImage sheet;
  sheet.Width = width;
  sheet.Height = gap + label + height + gap;
  sheet.Pixels.assign(static_cast<std::size_t>(sheet.Width) * static_cast<std::size_t>(sheet.Height) * 3, 0xFF);
  int left = gap;
  const TextStyle style{.Scale = scale, .Bold = true};
  for (const auto& [slot, picture] : columns) {
    const std::string number = std::to_string(slot);
    const int textLeft = left + (picture.Width - TextWidth(number, style)) / 2;
    DrawText(number, textLeft, gap, style, [&](int x, int y) {
      if (x >= 0 && y >= 0 && x < sheet.Width && y < sheet.Height) Fill(sheet, x, y, 1, 1, 0);
    });
    Paste(sheet, picture, left, gap + label);
    left += picture.Width + gap;
  }
  return sheet;
}

std::optional<RgbImage> RenderDll(const std::string& dll, const ScreenPicture& screen, const RenderRequest& request) {
  const auto opened = LoadDll(dll, request.Search);
  if (!opened || ReportUnlocated(dll, *opened)) return std::nullopt;
  std::vector<int> columns;
  if (request.Slot) {
    if (!CheckSlotFilled(dll, opened->Reading, *request.Slot)) return std::nullopt;
    columns.push_back(*request.Slot);
  } else {
    for (int slot = 1; slot <= opened->ShownSlotCount(); ++slot)
      if (opened->SlotFilled(slot)) columns.push_back(slot);
  }
  const long long area = static_cast<long long>(screen.Width) * request.Scale * screen.Height * request.Scale *
                         static_cast<long long>(columns.size());
  if (area > MostRenderedPixels) {
    Error("the picture would have " + std::to_string(area) + " pixels, more than " +
          std::to_string(MostRenderedPixels) + "; give a smaller --scale");
    return std::nullopt;
  }
  std::vector<std::pair<int, RgbImage>> pictures;
  for (const int slot : columns)
    pictures.emplace_back(
        slot, Enlarged(RenderScreen(screen, opened->Slots[static_cast<std::size_t>(slot - 1)]), request.Scale));
  if (request.Slot) return pictures.front().second;
  return SlotSheet(pictures, request.Scale);
}

int RunRender(const CommandOptions& options) {
  const bool toStdout = *options.Output == "-";
  if (toStdout && ::isatty(STDOUT_FILENO)) {
    Error("will not write PNG bytes to a terminal; give -o FILE or redirect standard output");
    return ExitFailed;
  }
  const auto screens = ScreensOf(options.Screens);
  if (!screens) return ExitFailed;
  RenderRequest request;
  request.Slot = options.AllSlots ? std::nullopt : options.Slot;
  request.Scale = options.Scale.value_or(1);
  request.Search = options.Search;
  const auto picture = RenderDll(options.Dll, screens->Pictures.front(), request);
  if (!picture) return ExitFailed;
  const std::vector<std::uint8_t> bytes = EncodePng(*picture);
  return WriteOutput(bytes, toStdout, toStdout ? std::string() : *options.Output);
}

}  // namespace swatchcraft::cli
