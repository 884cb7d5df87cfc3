#include "preview/recolour.h"

namespace swatchcraft {

std::array<std::uint8_t, 3> ColourToBytes(std::uint32_t colour) {
  return {static_cast<std::uint8_t>(RedOf(colour)), static_cast<std::uint8_t>(GreenOf(colour)),
          static_cast<std::uint8_t>(BlueOf(colour))};
}

RgbImage Recolour(const RgbImage& source, const Palette& slot) {
  // Keys and replacements are split once; each pixel reads only the source, so a replacement
  // that happens to equal a later key is never recoloured again.
  std::array<std::array<std::uint8_t, 3>, KeyColours.size()> keys{};
  std::array<std::array<std::uint8_t, 3>, KeyColours.size()> replacements{};
  for (std::size_t k = 0; k < KeyColours.size(); ++k) {
    keys[k] = ColourToBytes(KeyColours[k].Colour);
    replacements[k] = ColourToBytes(slot[static_cast<std::size_t>(KeyColours[k].Index)]);
  }

  RgbImage result = source;
  const std::size_t wholePixels = source.Pixels.size() / 3;
  for (std::size_t p = 0; p < wholePixels; ++p) {
    const std::uint8_t* in = &source.Pixels[p * 3];
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (in[0] == keys[k][0] && in[1] == keys[k][1] && in[2] == keys[k][2]) {
        std::uint8_t* out = &result.Pixels[p * 3];
        out[0] = replacements[k][0];
        out[1] = replacements[k][1];
        out[2] = replacements[k][2];
        break;
      }
    }
  }
  return result;
}

PreviewInputs PreviewInputsOf(bool recoloured, int slotNumber, const Palette& slot) {
  PreviewInputs inputs;
  if (!recoloured) return inputs;
  inputs.Recoloured = true;
  inputs.Slot = slotNumber;
  for (std::size_t k = 0; k < KeyColours.size(); ++k)
    inputs.KeyEntries[k] = RgbOf(slot[static_cast<std::size_t>(KeyColours[k].Index)]);
  return inputs;
}

}  // namespace swatchcraft
