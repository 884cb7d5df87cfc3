#include "readability/screen_pairs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

namespace swatchcraft {
namespace {

// A pixel's label: its entry 0..255, FirstFixedLabel + k for fixed background k, or None for a
// fixed pixel that counts for nothing (an icon, an outline).
constexpr int FirstFixedLabel = 256;
constexpr int None = -1;
// An outline up to this thick is looked through.
constexpr int LookThrough = 2;
constexpr int NearBackground = 2;

struct Contact {
  int A = 0, B = 0;  // a piece, and a piece it touches
  int Edges = 0;     // pixel edges between them
};

struct Piece {
  int Label = None;
  int Pixels = 0;
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int EdgeContacts = 0;  // pixel edges on the picture's border
};

class PairReader {
 public:
  explicit PairReader(const ScreenPicture& screen) : s_(screen), w_(screen.Width), h_(screen.Height) {
    labels_.resize(s_.PixelCount());
    for (std::size_t p = 0; p < labels_.size(); ++p)
      labels_[p] = s_.Entries[p] != FixedPixel ? s_.Entries[p]
                   : s_.BackgroundOf[p] >= 0   ? FirstFixedLabel + s_.BackgroundOf[p]
                                               : None;
    FindPieces();
    CountContacts();
  }

  std::vector<ScreenPair> Pairs() const {
    // Pieces of A on pieces of B, gathered per pair of labels.
    struct Gathered {
      int Contacts = 0;
      std::vector<int> Pieces;  // of A
    };
    // First which pieces lie on which, then which of those are only the inside of a glyph: a
    // piece of B on a piece of A that itself lies on B is the background showing through (the
    // hole of an "e"), not something drawn.
    std::vector<Contact> on;                // a piece and the piece it lies on
    std::set<std::pair<int, int>> onLabel;  // (piece, label of a piece it lies on)
    for (const Contact& c : contacts_) {
      if (LiesOn(c.A, c.B, c.Edges)) {
        on.push_back(c);
        onLabel.insert({c.A, pieces_[static_cast<std::size_t>(c.B)].Label});
      }
    }
    std::map<std::pair<int, int>, Gathered> gathered;
    for (const auto& [a, b, contacts] : on) {
      const Piece& pa = pieces_[static_cast<std::size_t>(a)];
      const Piece& pb = pieces_[static_cast<std::size_t>(b)];
      if (onLabel.contains({b, pa.Label}) && IsStroke(b, pa.Label)) continue;
      Gathered& g = gathered[{pa.Label, pb.Label}];
      g.Contacts += contacts;
      g.Pieces.push_back(a);
    }
    std::vector<ScreenPair> pairs;
    for (const auto& [labels, g] : gathered) {
      if (g.Contacts < MinPairContacts) continue;
      ScreenPair pair;
      pair.Foreground = labels.first;
      pair.Screen = s_.BuiltIn ? std::string() : s_.Name;
      if (labels.second >= FirstFixedLabel) {
        pair.Background = NoBackgroundEntry;
        pair.Fixed = s_.Backgrounds[static_cast<std::size_t>(labels.second - FirstFixedLabel)];
      } else {
        pair.Background = labels.second;
      }
      pair.Kind = KindOf(g.Pieces, labels.second);
      pairs.push_back(pair);
    }
    if (s_.BuiltIn) NameBuiltIn(pairs);
    return pairs;
  }

 private:
  bool LiesOn(int a, int b, int contacts) const {
    const Piece& pa = pieces_[static_cast<std::size_t>(a)];
    const Piece& pb = pieces_[static_cast<std::size_t>(b)];
    if (pa.Label >= FirstFixedLabel || pa.Pixels < MinPiecePixels || pb.Pixels < MinPiecePixels) return false;
    // The piece that reaches the picture's edge is the background; else the larger one is.
    const bool aEdge = pa.EdgeContacts > 0, bEdge = pb.EdgeContacts > 0;
    if (aEdge != bEdge ? aEdge : pa.Pixels >= pb.Pixels) return false;
    if (pa.EdgeContacts > contacts) return false;
    // A fixed background carries what is drawn within it, not what borders it from outside.
    return pb.Label < FirstFixedLabel ||
           (pa.Left >= pb.Left && pa.Right <= pb.Right && pa.Top >= pb.Top && pa.Bottom <= pb.Bottom);
  }

  int LabelAt(int x, int y) const {
    return labels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
  }
  std::size_t At(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
  }

  void FindPieces() {
    pieceOf_.assign(labels_.size(), -1);
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        if (LabelAt(x, y) == None || pieceOf_[At(x, y)] >= 0) continue;
        const int id = static_cast<int>(pieces_.size());
        Piece piece{LabelAt(x, y), 0, x, y, x, y, 0};
        pieceOf_[At(x, y)] = id;
        stack.push_back({x, y});
        while (!stack.empty()) {
          const auto [px, py] = stack.back();
          stack.pop_back();
          ++piece.Pixels;
          piece.Left = std::min(piece.Left, px);
          piece.Right = std::max(piece.Right, px);
          piece.Top = std::min(piece.Top, py);
          piece.Bottom = std::max(piece.Bottom, py);
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              const int nx = px + dx, ny = py + dy;
              if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_ || pieceOf_[At(nx, ny)] >= 0 ||
                  LabelAt(nx, ny) != piece.Label)
                continue;
              pieceOf_[At(nx, ny)] = id;
              stack.push_back({nx, ny});
            }
        }
        pieces_.push_back(piece);
      }
  }

  void CountContacts() {
    constexpr std::array<std::pair<int, int>, 4> Steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    // One record a touching pixel edge, counted by sorting: memory grows with the picture, not
    // with a tree node per pair of pieces. Pieces too small to count make none.
    std::vector<std::uint64_t> records;
    const auto counts = [&](int piece) { return pieces_[static_cast<std::size_t>(piece)].Pixels >= MinPiecePixels; };
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const int label = LabelAt(x, y);
        if (label == None) continue;
        const int piece = pieceOf_[At(x, y)];
        for (const auto& [dx, dy] : Steps) {
          for (int step = 1; step <= LookThrough + 1; ++step) {
            const int nx = x + dx * step, ny = y + dy * step;
            if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) {
              if (step == 1) ++pieces_[static_cast<std::size_t>(piece)].EdgeContacts;
              break;
            }
            const int other = LabelAt(nx, ny);
            if (other == None) continue;
            const int touched = pieceOf_[At(nx, ny)];
            if (other != label && counts(piece) && counts(touched))
              records.push_back(static_cast<std::uint64_t>(piece) << 32 | static_cast<std::uint32_t>(touched));
            break;
          }
        }
      }
    std::sort(records.begin(), records.end());
    for (std::size_t k = 0; k < records.size();) {
      std::size_t end = k;
      while (end < records.size() && records[end] == records[k]) ++end;
      contacts_.push_back(
          {static_cast<int>(records[k] >> 32), static_cast<int>(records[k] & 0xFFFFFFFFu), static_cast<int>(end - k)});
      k = end;
    }
  }

  // Within NearBackground pixels of `background` along a row or a column.
  bool NearOf(int x, int y, int background) const {
    constexpr std::array<std::pair<int, int>, 4> Steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const auto& [dx, dy] : Steps)
      for (int step = 1; step <= NearBackground; ++step) {
        const int nx = x + dx * step, ny = y + dy * step;
        if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) break;
        if (LabelAt(nx, ny) == background) return true;
      }
    return false;
  }

  // The pixels of a piece no larger than a glyph that lie near `background`.
  long ThinPixels(int id, int background) const {
    const Piece& piece = pieces_[static_cast<std::size_t>(id)];
    if (piece.Right - piece.Left >= LargestGlyph || piece.Bottom - piece.Top >= LargestGlyph) return 0;
    long thin = 0;
    for (int y = piece.Top; y <= piece.Bottom; ++y)
      for (int x = piece.Left; x <= piece.Right; ++x)
        if (pieceOf_[At(x, y)] == id && NearOf(x, y, background)) ++thin;
    return thin;
  }

  static bool MostlyThin(long thin, long total) { return thin * 4 >= total * 3; }

  bool IsStroke(int id, int background) const {
    return MostlyThin(ThinPixels(id, background), pieces_[static_cast<std::size_t>(id)].Pixels);
  }

  PairKind KindOf(const std::vector<int>& pieces, int background) const {
    long total = 0, thin = 0;
    for (const int id : pieces) {
      total += pieces_[static_cast<std::size_t>(id)].Pixels;
      thin += ThinPixels(id, background);
    }
    return MostlyThin(thin, total) ? PairKind::Text : PairKind::Graphic;
  }

  static void NameBuiltIn(std::vector<ScreenPair>& pairs) {
    const auto rank = [](const ScreenPair& p) {
      for (std::size_t k = 0; k < BuiltInRoles.size(); ++k)
        if (BuiltInRoles[k].Foreground == p.Foreground && BuiltInRoles[k].Background == p.Background) return k;
      return BuiltInRoles.size();
    };
    for (ScreenPair& p : pairs)
      if (const std::size_t k = rank(p); k < BuiltInRoles.size()) p.Role = BuiltInRoles[k].Role;
    std::stable_sort(pairs.begin(), pairs.end(),
                     [&](const ScreenPair& a, const ScreenPair& b) { return rank(a) < rank(b); });
  }

  const ScreenPicture& s_;
  int w_, h_;
  std::vector<int> labels_;
  std::vector<int> pieceOf_;
  std::vector<Piece> pieces_;
  std::vector<Contact> contacts_;  // by piece, then the piece it touches
};

// The same pair, whichever picture draws it.
auto SameKey(const ScreenPair& p) {
  return std::make_tuple(p.Foreground, p.Background, p.Fixed.Name, p.Fixed.Darkest, p.Fixed.Lightest);
}

}  // namespace

std::vector<ScreenPair> FindScreenPairs(const ScreenPicture& screen) {
  if (screen.Width <= 0 || screen.Height <= 0 || screen.Entries.size() != screen.PixelCount() ||
      screen.BackgroundOf.size() != screen.PixelCount())
    return {};
  return PairReader(screen).Pairs();
}

std::vector<ScreenPair> PairsOfScreens(const std::vector<const ScreenPicture*>& screens) {
  std::vector<ScreenPair> all;
  for (const ScreenPicture* screen : screens) {
    for (ScreenPair& pair : FindScreenPairs(*screen)) {
      const auto same =
          std::find_if(all.begin(), all.end(), [&](const ScreenPair& p) { return SameKey(p) == SameKey(pair); });
      if (same == all.end())
        all.push_back(std::move(pair));
      else if (pair.Kind == PairKind::Text)
        same->Kind = PairKind::Text;
    }
  }
  return all;
}

}  // namespace swatchcraft
