#pragma once
// How colours look to eyes with a colour vision deficiency: the Machado, Oliveira and Fernandes
// (2009) simulation at severity 1.0 for the three dichromacies, and a grey for achromatopsia.

#include <array>
#include <optional>
#include <string_view>

#include "messages/message.h"
#include "model/workspace.h"
#include "preview/pixel_buffer.h"

namespace swatchcraft {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

inline constexpr std::array<Vision, 5> Visions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                               Vision::Tritanopia, Vision::Achromatopsia};

// "Normal", "Protanopia", ...: the names the window shows.
MessageId VisionTitle(Vision vision);
// "normal", "protan", "deutan", "tritan", "achroma": the names scripts give and read.
std::string_view VisionKey(Vision vision);
std::optional<Vision> VisionFromKey(std::string_view key);

// The colour as seen with `vision`, in the 0x00BBGGRR layout; the extra byte is dropped. The
// matrix works on linear light; the result goes back through the sRGB transfer, clamped and
// rounded to 8 bits. Achromatopsia gives the grey of the colour's relative luminance.
PaletteEntry SimulateVision(PaletteEntry colour, Vision vision);

// Every pixel of `image` as seen with `vision`.
RgbImage SimulateVision(const RgbImage& image, Vision vision);

}  // namespace swatchcraft
