#pragma once
// A screen picture from a file: an indexed PNG, BMP or GIF (each pixel's value is the palette
// entry it shows, its colour table its own colours), read through the file library and decoded
// from the bytes read as every picture is, under the same bounds.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

#include "files/file_io.h"
#include "preview/screen_picture.h"

namespace swatchcraft {

// A screen picture has at most this many pixels (2048 x 2048): a phone screen many times over,
// and what reading its pairs may take in time and memory stays bounded.
constexpr std::int64_t MostScreenPixels = 4'194'304;

// None, with `error` naming the file and saying what to do, for a picture of another format, a
// truecolour picture (no colour table), a colour table of more than 256 colours or a pixel
// value past its table.
std::optional<ScreenPicture> ReadScreenPicture(const QString& path, FileError& error);
std::optional<ScreenPicture> DecodeScreenPicture(std::span<const std::uint8_t> bytes, const QString& path,
                                                 FileError& error);

// "png", "bmp", "gif": the open dialog's filter.
QStringList ScreenSuffixes();

}  // namespace swatchcraft
