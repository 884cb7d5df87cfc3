#pragma once
// Recolouring of the phone-screen picture: pixels of the seven key colours take the colours of
// fixed entries of a palette slot; every other pixel is copied as it is.

#include <array>
#include <cstdint>

#include "model/workspace.h"
#include "preview/pixel_buffer.h"

namespace swatchcraft {

struct KeyColour {
  std::uint32_t Colour;  // 0x00BBGGRR, the layout of a PaletteEntry's low three bytes
  int Index;             // the slot entry whose colour replaces it
};

// Tested in this order; the first key that matches a pixel decides its colour.
inline constexpr std::array<KeyColour, 7> KeyColours{{{0x881438, 239},
                                                      {0xC87890, 233},
                                                      {0xD82860, 237},
                                                      {0xFFFFFE, 255},
                                                      {0xFEB8D0, 229},
                                                      {0x01FFFF, 244},
                                                      {0x310000, 214}}};

// Red, green, blue of a colour in the Windows layout; bits 24-31 are ignored.
std::array<std::uint8_t, 3> ColourToBytes(std::uint32_t colour);

// A recoloured copy of source with the entries of slot. Each pixel matching a key (all three
// bytes equal) takes slot[key.Index]'s red, green and blue; other pixels are copied unchanged.
RgbImage Recolour(const RgbImage& source, const Palette& slot);

// Everything a preview rebuild reads besides the built-in picture: whether the picture is
// recoloured at all (a palette DLL has been opened) and, if so, the active slot and the red,
// green and blue of its key entries. Equal inputs give the same picture, so a rebuild whose
// inputs equal those of the picture on show can be left out.
struct PreviewInputs {
  bool Recoloured = false;
  int Slot = 0;                                               // 0 when not recoloured: the slot is not looked at then
  std::array<std::uint32_t, KeyColours.size()> KeyEntries{};  // low 24 bits only
  friend bool operator==(const PreviewInputs&, const PreviewInputs&) = default;
};

PreviewInputs PreviewInputsOf(bool recoloured, int slotNumber, const Palette& slot);

}  // namespace swatchcraft
