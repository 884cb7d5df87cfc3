#include "colour/gradient.h"

#include <bit>
#include <cstdint>

namespace swatchcraft {
namespace {

// Both operands of every step are small integers, so 128-bit integers hold every
// intermediate exactly (the widest is a 64-bit significand times k, below 2^96).
using Wide = unsigned __int128;

constexpr int SignificandBits = 64;

int BitLength(Wide v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 64 + static_cast<int>(std::bit_width(high));
  return static_cast<int>(std::bit_width(static_cast<std::uint64_t>(v)));
}

// v / 2^shift rounded to the nearest integer, ties to even; shift in 1..127.
Wide ShiftRightHalfEven(Wide v, int shift) {
  const Wide quotient = v >> shift;
  const Wide remainder = v & ((Wide{1} << shift) - 1);
  const Wide half = Wide{1} << (shift - 1);
  if (remainder > half || (remainder == half && (quotient & 1) != 0)) return quotient + 1;
  return quotient;
}

// A positive value significand * 2^-scale (the significand at most 2^64, which only
// happens when rounding carried out; the value is what matters).
struct Extended {
  Wide Significand;
  int Scale;
};

// numerator / divisor rounded to a 64-bit significand, ties to even; both positive.
Extended ExtendedQuotient(std::uint64_t numerator, std::uint64_t divisor) {
  // This scale puts the integer quotient in (2^62, 2^64); one more bit when it falls short.
  int scale =
      SignificandBits - 1 - static_cast<int>(std::bit_width(numerator)) + static_cast<int>(std::bit_width(divisor));
  Wide scaled = Wide{numerator} << scale;
  Wide quotient = scaled / divisor;
  if (quotient < (Wide{1} << (SignificandBits - 1))) {
    scaled <<= 1;
    ++scale;
    quotient = scaled / divisor;
  }
  const Wide twiceRemainder = (scaled - quotient * divisor) * 2;
  if (twiceRemainder > divisor || (twiceRemainder == divisor && (quotient & 1) != 0)) ++quotient;
  return Extended{quotient, scale};
}

// q * k rounded to a 64-bit significand, ties to even; then rounded to an integer, ties to even.
std::uint64_t RoundedProduct(Extended q, std::uint64_t k) {
  Wide product = q.Significand * k;
  int scale = q.Scale;
  const int excess = BitLength(product) - SignificandBits;
  if (excess > 0) {
    product = ShiftRightHalfEven(product, excess);
    scale -= excess;
  }
  if (scale <= 0) return static_cast<std::uint64_t>(product << -scale);
  return static_cast<std::uint64_t>(ShiftRightHalfEven(product, scale));
}

}  // namespace

int GradientChannel(int start, int end, int steps, int k) {
  if (steps < 1) return start;
  const std::int64_t diff = static_cast<std::int64_t>(end) - start;
  if (diff == 0 || k == 0) return start;
  // Round-to-nearest-even is symmetric, so work on magnitudes and put the sign back.
  const bool negative = (diff < 0) != (k < 0);
  const auto magnitude = static_cast<std::uint64_t>(diff < 0 ? -diff : diff);
  const auto count = static_cast<std::uint64_t>(k < 0 ? -static_cast<std::int64_t>(k) : k);
  const Extended quotient = ExtendedQuotient(magnitude, static_cast<std::uint64_t>(steps));
  const auto offset = static_cast<std::int64_t>(RoundedProduct(quotient, count));
  return static_cast<int>(start + (negative ? -offset : offset));
}

void GradientFill(Palette& palette, const Selection& sel) {
  if (!IsValidSelection(sel)) return;
  const int count = sel.Count();
  if (count <= 2) return;
  const auto first = static_cast<std::size_t>(sel.StartIndex());
  const PaletteEntry from = palette[first];
  const PaletteEntry to = palette[static_cast<std::size_t>(sel.EndIndex())];
  const int steps = count - 1;
  for (int k = 0; k < count; ++k) {
    palette[first + static_cast<std::size_t>(k)] = EntryOf(GradientChannel(RedOf(from), RedOf(to), steps, k),
                                                           GradientChannel(GreenOf(from), GreenOf(to), steps, k),
                                                           GradientChannel(BlueOf(from), BlueOf(to), steps, k));
  }
}

}  // namespace swatchcraft
