#pragma once
// The screens check, fix and render judge and draw: the pictures given with --screen (indexed
// PNG, BMP or GIF), or the built-in phone-screen picture when none is given.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "preview/screen_picture.h"
#include "readability/pairs.h"

namespace swatchcraft::cli {

// The built-in picture, drawn by the same code that draws the window's.
ScreenPicture BuiltInScreenPicture();

// The screens of `files` in order, or the built-in picture for none. None, after saying why on
// standard error, when one cannot be used.
std::optional<std::vector<ScreenPicture>> LoadScreens(const std::vector<std::string>& files);

// The pairs the screens draw, in order, each once.
std::vector<ScreenPair> PairsOf(const std::vector<ScreenPicture>& screens);

struct LoadedScreens {
  std::vector<ScreenPicture> Pictures;
  std::vector<ScreenPair> Pairs;
};

// LoadScreens and PairsOf, done once per list of files for the whole run: a command over many
// files asks on every thread, and reading the pictures and their pairs for each file would cost
// more than the file. The first call for a list must come from the main thread (Qt's picture
// readers want their application object there); none after saying why.
std::shared_ptr<const LoadedScreens> ScreensOf(const std::vector<std::string>& files);

}  // namespace swatchcraft::cli
