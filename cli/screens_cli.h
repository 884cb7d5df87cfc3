#pragma once
// The screens check, fix and render judge and draw: the pictures given with --screen (indexed
// PNG, BMP or GIF), or the built-in phone-screen picture when none is given.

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

}  // namespace swatchcraft::cli
