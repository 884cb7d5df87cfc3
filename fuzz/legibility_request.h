#pragma once
// The legibility fuzz target's input: a request and a slot taken off the fuzzer's bytes. Shared
// with the seed writer, which builds inputs in the same layout.
//
//   byte 0       bit 0: AAA (else AA); bit 1: best partial result wanted
//   byte 1       how many visions (0..7, repeats allowed), then one byte each (Visions[b % 5])
//   next byte    the counted pairs, bit p for pair p
//   next byte    how many changeable entries (0..9), then one byte each: below 224 it names
//                RoleEntries[b % 7], else the entry b itself (not a role entry: it must stay)
//   then         the seven role entries, four bytes each (RoleEntries order), then any other
//                entries in index order; entries the input does not reach keep a marker

#include "fuzz/fuzz_support.h"
#include "legibility/make_legible.h"

#include <algorithm>

namespace swatchcraft::fuzz {

struct LegibilityInput {
  LegibilityRequest Request;
  Palette Slot{};
};

inline LegibilityInput ReadLegibilityInput(Input& in) {
  LegibilityInput out;
  LegibilityRequest& r = out.Request;
  const std::uint8_t flags = in.Byte();
  r.AtLevel = (flags & 1) != 0 ? Level::AAA : Level::AA;
  r.Partial = (flags & 2) != 0;
  r.SeenWith.clear();
  for (int n = in.Byte() % 8; n > 0; --n) r.SeenWith.push_back(Visions[in.Byte() % Visions.size()]);
  const std::uint8_t counted = in.Byte();
  for (std::size_t p = 0; p < r.Counted.size(); ++p) r.Counted[p] = (counted >> p & 1) != 0;
  r.Changeable.clear();
  for (int n = in.Byte() % 10; n > 0; --n) {
    const std::uint8_t b = in.Byte();
    r.Changeable.push_back(b < 224 ? RoleEntries[b % RoleEntries.size()] : b);
  }
  FillMarkers(out.Slot);
  for (const int entry : RoleEntries) out.Slot[static_cast<std::size_t>(entry)] = in.U32();
  for (std::size_t n = 0; n < out.Slot.size(); ++n) {
    if (std::find(RoleEntries.begin(), RoleEntries.end(), static_cast<int>(n)) != RoleEntries.end()) continue;
    if (in.Left() == 0) break;
    out.Slot[n] = in.U32();
  }
  return out;
}

}  // namespace swatchcraft::fuzz
