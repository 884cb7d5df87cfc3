#include "readability/vision.h"

#include <algorithm>
#include <cstdint>

#include "readability/contrast.h"

namespace swatchcraft {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes 2009, severity 1.0, on linear R, G, B.
constexpr Matrix ProtanopiaMatrix{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix DeuteranopiaMatrix{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix TritanopiaMatrix{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

struct VisionName {
  Vision Which;
  MessageId Title;
  std::string_view Key;
};
constexpr std::array<VisionName, 5> Names{{{Vision::Normal, MessageId::VisionNormal, "normal"},
                                           {Vision::Protanopia, MessageId::VisionProtanopia, "protan"},
                                           {Vision::Deuteranopia, MessageId::VisionDeuteranopia, "deutan"},
                                           {Vision::Tritanopia, MessageId::VisionTritanopia, "tritan"},
                                           {Vision::Achromatopsia, MessageId::VisionAchromatopsia, "achroma"}}};

// The search result is dereferenced without a test, so Names must hold a row for every Vision
// value passed in; a new enumerator needs its row there.
const VisionName& NameOf(Vision vision) {
  return *std::find_if(Names.begin(), Names.end(), [&](const VisionName& n) { return n.Which == vision; });
}

PaletteEntry ThroughMatrix(PaletteEntry colour, const Matrix& m) {
  const std::array<double, 3> in{LinearFromByte(RedOf(colour)), LinearFromByte(GreenOf(colour)),
                                 LinearFromByte(BlueOf(colour))};
  std::array<int, 3> out{};
  for (std::size_t row = 0; row < 3; ++row)
    out[row] = ByteFromLinear(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
  return EntryOf(out[0], out[1], out[2]);
}

}  // namespace

MessageId VisionTitle(Vision vision) { return NameOf(vision).Title; }

std::string_view VisionKey(Vision vision) { return NameOf(vision).Key; }

std::optional<Vision> VisionFromKey(std::string_view key) {
  for (const VisionName& n : Names)
    if (n.Key == key) return n.Which;
  return std::nullopt;
}

PaletteEntry SimulateVision(PaletteEntry colour, Vision vision) {
  switch (vision) {
    case Vision::Normal:
      return RgbOf(colour);
    case Vision::Protanopia:
      return ThroughMatrix(colour, ProtanopiaMatrix);
    case Vision::Deuteranopia:
      return ThroughMatrix(colour, DeuteranopiaMatrix);
    case Vision::Tritanopia:
      return ThroughMatrix(colour, TritanopiaMatrix);
    case Vision::Achromatopsia: {
      const int grey = ByteFromLinear(RelativeLuminance(colour));
      return EntryOf(grey, grey, grey);
    }
  }
  return RgbOf(colour);
}

RgbImage SimulateVision(const RgbImage& image, Vision vision) {
  RgbImage out = image;
  if (vision == Vision::Normal) return out;
  // A picture is mostly runs of one colour: a pixel like the one before costs nothing.
  PaletteEntry lastIn = 0, lastOut = SimulateVision(0, vision);
  for (std::size_t at = 0; at + 3 <= out.Pixels.size(); at += 3) {
    std::uint8_t* p = out.Pixels.data() + at;
    const PaletteEntry in = EntryOf(p[0], p[1], p[2]);
    if (in != lastIn) {
      lastIn = in;
      lastOut = SimulateVision(in, vision);
    }
    p[0] = static_cast<std::uint8_t>(RedOf(lastOut));
    p[1] = static_cast<std::uint8_t>(GreenOf(lastOut));
    p[2] = static_cast<std::uint8_t>(BlueOf(lastOut));
  }
  return out;
}

}  // namespace swatchcraft
