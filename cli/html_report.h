#pragma once
// The report page: one self-contained HTML file for many palette DLLs, to look at and to send.
// Everything a file gives (its name, comments, errors) is escaped; the pictures are data URIs,
// and the page loads nothing: its only script (sorting the summary table) is allowed by its hash.

#include <string>
#include <string_view>
#include <vector>

#include "cli/dll_session.h"
#include "palette_formats/palette_formats.h"
#include "preview/pixel_buffer.h"
#include "preview/screen_picture.h"
#include "readability/pairs.h"
#include "readability/vision.h"

namespace swatchcraft::cli {

// Text for HTML, in element content and in quoted attributes alike. Bytes that are not UTF-8
// (a file name is bytes) and control characters show as \xNN.
std::string HtmlText(std::string_view bytes);

struct ReportChoices {
  std::vector<Vision> Visions;  // in the table's order
  Level AtLevel = Level::AA;
  const PaletteNames* Comments = nullptr;  // hover texts; none without --comments
  std::vector<ScreenPicture> Screens;      // drawn in each slot's colours: the built-in one, or --screen's
  std::vector<ScreenPair> Pairs;           // the pairs judged: those the built-in picture draws
};

// What the page shows of one file, gathered in parallel (the pictures encoded there) and written
// into the page in order: the HTML itself is made only then, once, straight into the page.
struct ReportPart {
  std::string Path;
  std::string Error;  // the file could not be read: this says why
  std::size_t Size = 0;
  std::string Layout;
  std::vector<Palette> Slots;        // the slots shown
  std::vector<std::string> Screens;  // per slot, each screen in its colours as base64 PNG, slot after slot
  int Failing = 0;                   // failing pairs over every slot and vision
  double Lowest = 21;                // the lowest contrast of any pair, any vision
  bool Passes() const { return Error.empty() && Failing == 0; }
};

ReportPart ReportOfDll(const std::string& path, const OpenedDll& opened, const ReportChoices& choices);
ReportPart ReportOfError(const std::string& path, const std::string& message);

// The page piece by piece, made as it is asked for: the head with the summary table, a section
// per part (numbered from 1 for their anchors, f1, f2, ...), the end with the sort script; then
// empty. The parts must outlive it.
class ReportPage {
 public:
  ReportPage(const std::vector<ReportPart>& parts, const ReportChoices& choices, std::string skippedNote);
  std::string_view Next();

 private:
  const std::vector<ReportPart>& parts_;
  const ReportChoices& choices_;
  std::string skippedNote_;
  std::size_t next_ = 0;  // 0: the head; 1..n: a section; n + 1: the end
  std::string piece_;
};

}  // namespace swatchcraft::cli
