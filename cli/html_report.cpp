#include "cli/html_report.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "cli/pair_table.h"
#include "user_pictures/png_file.h"
#include "preview/recolour.h"
#include "readability/contrast.h"
#include "version/version.h"

namespace swatchcraft::cli {
namespace {

// Length of the UTF-8 sequence at the start of `s`, or 0 when it is not one (overlong forms,
// surrogates and values past U+10FFFF included).
std::size_t Utf8Length(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
  if (n == 0 || c > 0xF4 || s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((b(i) & 0xC0) != 0x80) return 0;
  if (c == 0xE0 && b(1) < 0xA0) return 0;   // overlong
  if (c == 0xED && b(1) >= 0xA0) return 0;  // surrogate
  if (c == 0xF0 && b(1) < 0x90) return 0;   // overlong
  if (c == 0xF4 && b(1) >= 0x90) return 0;  // past U+10FFFF
  return n;
}

std::string Hex6(PaletteEntry e) { return SixHexDigits(e).Text(); }

// The vision's title as the window's Vision choice names it ("Deuteranopia").
std::string VisionLabel(Vision v) { return std::string(EnglishOf(VisionTitle(v))); }

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  return raw.toBase64().toStdString();
}

// 16 x 16 cells in index order, each with its colour, and its index, hex and comment on hover.
void PutSwatchSheet(std::string& out, const Palette& slot, int number, const PaletteNames* comments) {
  out += "<div class=\"sheet\" role=\"img\" aria-label=\"Palette of slot " + std::to_string(number) + "\">";
  for (int n = 0; n < PaletteSize; ++n) {
    const std::string hex = Hex6(slot[static_cast<std::size_t>(n)]);
    out += "<i title=\"" + Hex2(n) + " #" + hex;
    if (comments && !(*comments)[static_cast<std::size_t>(n)].empty())
      out += ": " + HtmlText((*comments)[static_cast<std::size_t>(n)]);
    out += "\" style=\"background:#" + hex + "\"></i>";
  }
  out += "</div>";
}

// The pair's role on the built-in screen, or else its whole name, which says where it is drawn
// ("D6 on the title gradient", "10 on 20, screen calls.png": a file name, so escaped).
std::string RoleText(const ScreenPair& pair) {
  const std::string_view role = RoleWords(pair);
  return role.empty() ? HtmlText(EnglishText(PairName(pair))) : std::string(role);
}

std::string Chip(PaletteEntry e) { return "<i class=\"chip\" style=\"background:#" + Hex6(e) + "\"></i>"; }

struct SlotVerdicts {
  std::vector<PairResults> Seen;  // per vision chosen
};

SlotVerdicts Judge(const Palette& slot, const ReportChoices& choices, int& failing, double& lowest) {
  SlotVerdicts out;
  for (const Vision v : choices.Visions) {
    out.Seen.push_back(CheckReadability(slot, choices.Pairs, v));
    for (const PairResult& r : out.Seen.back()) {
      lowest = std::min(lowest, r.Ratio);
      if (!r.Passes(choices.AtLevel)) ++failing;
    }
  }
  return out;
}

// The pairs of one slot as each chosen vision sees them; a failing pair says so in words and
// in bold, so the verdict does not rest on colour alone.
void PutVerdictTable(std::string& out, const Palette& slot, const ReportChoices& choices) {
  int failing = 0;
  double lowest = 21;
  const SlotVerdicts verdicts = Judge(slot, choices, failing, lowest);
  out += "<table class=\"pairs\"><thead><tr><th>#</th><th>Pair</th><th>Role</th><th>Needs</th>";
  for (const Vision v : choices.Visions) out += "<th>" + VisionLabel(v) + "</th>";
  out += "</tr></thead><tbody>";
  for (std::size_t p = 0; p < choices.Pairs.size(); ++p) {
    const ScreenPair& pair = choices.Pairs[p];
    bool rowFails = false;
    std::string cells;
    for (const PairResults& seen : verdicts.Seen) {
      const PairResult& r = seen[p];
      if (r.Passes(choices.AtLevel)) {
        cells += "<td class=\"pass\">&#10003; " + FormatRatio(r.Ratio) + "</td>";
      } else {
        rowFails = true;
        cells += "<td class=\"fail\"><b>&#10007; " + FormatRatio(r.Ratio) + " fails</b></td>";
      }
    }
    out += std::string(rowFails ? "<tr class=\"failing\">" : "<tr>") + "<td>" + std::to_string(p + 1) + "</td><td>" +
           Chip(slot[static_cast<std::size_t>(pair.Foreground)]) +
           (pair.OnFixed() ? Chip(pair.Fixed.Darkest) + Chip(pair.Fixed.Lightest)
                           : Chip(slot[static_cast<std::size_t>(pair.Background)])) +
           Hex2(pair.Foreground) + " on " + EnglishText(BackgroundName(pair)) + "</td><td>" + RoleText(pair) +
           "</td><td>" + RequiredText(RequiredRatio(pair.Kind, choices.AtLevel)) + "</td>" + cells + "</tr>";
  }
  out += "</tbody></table>";
}

std::string Anchor(std::size_t number) { return "f" + std::to_string(number); }

const char* LayoutText(const OpenedDll& opened) {
  switch (opened.Info().Layout) {
    case DllLayout::KnownSize:
      return "known size";
    case DllLayout::Searched:
      return "searched";
    case DllLayout::None:
      break;
  }
  return "none";
}

constexpr std::string_view Style =
    "body{font:14px/1.4 system-ui,sans-serif;margin:1.5em;color:#111;background:#fff}"
    "h1{font-size:1.5em}h2{font-size:1.2em;margin-top:2em;word-break:break-all}"
    "table{border-collapse:collapse;margin:.5em 0}th,td{border:1px solid #bbb;padding:2px 6px;text-align:left}"
    "th button{font:inherit;font-weight:bold;border:0;background:none;padding:0;cursor:pointer}"
    "th[aria-sort=ascending] button::after{content:' \\25B2'}th[aria-sort=descending] button::after{content:' \\25BC'}"
    "td.num{text-align:right}.verdict-fails,.fail{background:#fde8e8}.fail b{color:#900}"
    ".slot{display:flex;flex-wrap:wrap;gap:16px;align-items:flex-start;margin:1em 0}"
    ".slot h3{width:100%;margin:0;font-size:1em}"
    ".sheet{display:grid;grid-template-columns:repeat(16,14px);grid-auto-rows:14px;gap:1px;background:#888;"
    "border:1px solid #888;width:max-content}"
    ".sheet i{display:block}.chip{display:inline-block;width:10px;height:10px;border:1px solid #555;"
    "margin-right:1px;vertical-align:middle}.screen{image-rendering:pixelated;border:1px solid #888}"
    ".error{color:#900;font-weight:bold}";

// Makes the summary table sortable: each header becomes a button; numbers sort as numbers.
constexpr std::string_view Script =
    "document.querySelectorAll('table.summary').forEach(function(table){"
    "var heads=table.tHead.rows[0].cells;"
    "Array.prototype.forEach.call(heads,function(th,col){"
    "var b=document.createElement('button');b.type='button';b.textContent=th.textContent;"
    "th.textContent='';th.appendChild(b);"
    "b.addEventListener('click',function(){"
    "var up=th.getAttribute('aria-sort')!=='ascending';"
    "Array.prototype.forEach.call(heads,function(h){h.removeAttribute('aria-sort');});"
    "th.setAttribute('aria-sort',up?'ascending':'descending');"
    "var body=table.tBodies[0],rows=Array.prototype.slice.call(body.rows);"
    "rows.sort(function(x,y){var a=x.cells[col],c=y.cells[col],d;"
    "if(a.hasAttribute('data-num')&&c.hasAttribute('data-num'))d=Number(a.getAttribute('data-num'))-"
    "Number(c.getAttribute('data-num'));"
    "else d=a.textContent<c.textContent?-1:a.textContent>c.textContent?1:0;"
    "return up?d:-d;});"
    "rows.forEach(function(r){body.appendChild(r);});});});});";

std::string ScriptHash() {
  const QByteArray digest = QCryptographicHash::hash(QByteArray(Script.data(), static_cast<qsizetype>(Script.size())),
                                                     QCryptographicHash::Sha256);
  return "sha256-" + digest.toBase64().toStdString();
}

}  // namespace

std::string HtmlText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const unsigned char c = static_cast<unsigned char>(bytes[0]);
    const std::size_t n = Utf8Length(bytes);
    if (n == 0 || (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
      bytes.remove_prefix(1);
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out.append(bytes.substr(0, n));
    }
    bytes.remove_prefix(n);
  }
  return out;
}

ReportPart ReportOfDll(const std::string& path, const OpenedDll& opened, const ReportChoices& choices) {
  ReportPart part;
  part.Path = path;
  part.Size = opened.Bytes().size();
  part.Layout = LayoutText(opened);
  for (int s = 1; s <= opened.ShownSlotCount(); ++s) {
    const Palette& slot = opened.Slots[static_cast<std::size_t>(s - 1)];
    part.Slots.push_back(slot);
    // The screens as the window's preview and render draw them, the same PNG bytes as render's.
    for (const ScreenPicture& screen : choices.Screens)
      part.Screens.push_back(Base64(EncodePng(RenderScreen(screen, slot))));
    Judge(slot, choices, part.Failing, part.Lowest);
  }
  return part;
}

ReportPart ReportOfError(const std::string& path, const std::string& message) {
  ReportPart part;
  part.Path = path;
  part.Error = message;
  return part;
}

namespace {

void PutRow(std::string& out, std::size_t number, const ReportPart& part) {
  const std::string verdict = !part.Error.empty() ? "error" : part.Passes() ? "passes" : "fails";
  const auto num = [&](const std::string& sort, const std::string& shown) {
    out += "<td class=\"num\" data-num=\"" + sort + "\">" + shown + "</td>";
  };
  out += "<tr class=\"verdict-" + verdict + "\"><td><a href=\"#" + Anchor(number) + "\">" + HtmlText(part.Path) +
         "</a></td>";
  num(std::to_string(part.Slots.size()), std::to_string(part.Slots.size()));
  num(std::to_string(part.Failing), std::to_string(part.Failing));
  if (part.Error.empty())
    num(FormatRatio(part.Lowest), FormatRatio(part.Lowest));
  else
    num("0", "-");
  out += "<td>" + verdict + "</td></tr>\n";
}

void PutSection(std::string& out, std::size_t number, const ReportPart& part, const ReportChoices& choices) {
  out += "<section class=\"file\" id=\"" + Anchor(number) + "\"><h2>" + HtmlText(part.Path) + "</h2>";
  if (!part.Error.empty()) {
    out += "<p class=\"error\">" + HtmlText(part.Error) + "</p></section>\n";
    return;
  }
  const std::size_t shown = part.Slots.size();
  out += "<p>" + std::to_string(part.Size) + " bytes, layout " + part.Layout + ", " + std::to_string(shown) +
         (shown == 1 ? " slot" : " slots") + " shown; " +
         (part.Failing == 0 ? std::string("every pair passes") : std::to_string(part.Failing) + " failing") + "</p>";
  for (std::size_t s = 0; s < shown; ++s) {
    const int slot = static_cast<int>(s + 1);
    out += "<div class=\"slot\" data-slot=\"" + std::to_string(slot) + "\"><h3>Slot " + std::to_string(slot) + "</h3>";
    PutSwatchSheet(out, part.Slots[s], slot, choices.Comments);
    for (std::size_t k = 0; k < choices.Screens.size(); ++k) {
      const ScreenPicture& screen = choices.Screens[k];
      const std::size_t at = s * choices.Screens.size() + k;
      if (at >= part.Screens.size()) break;
      const std::string what = screen.BuiltIn ? std::string("The phone screen") : HtmlText(screen.Name);
      out += "<img class=\"screen\" width=\"" + std::to_string(screen.Width * 2) + "\" height=\"" +
             std::to_string(screen.Height * 2) + "\" alt=\"" + what + " in the colours of slot " +
             std::to_string(slot) + "\" title=\"" + what + "\" src=\"data:image/png;base64," + part.Screens[at] + "\">";
    }
    PutVerdictTable(out, part.Slots[s], choices);
    out += "</div>";
  }
  out += "</section>\n";
}

}  // namespace

ReportPage::ReportPage(const std::vector<ReportPart>& parts, const ReportChoices& choices, std::string skippedNote)
    : parts_(parts), choices_(choices), skippedNote_(std::move(skippedNote)) {}

std::string_view ReportPage::Next() {
  piece_.clear();
  const std::size_t at = next_++;
  if (at == 0) {
    std::string visions;
    for (const Vision v : choices_.Visions) visions += (visions.empty() ? "" : ", ") + VisionLabel(v);
    piece_ +=
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
        "style-src 'unsafe-inline'; script-src '" +
        ScriptHash() +
        "'\"><meta name=\"viewport\" content=\"width=device-width\">"
        "<meta name=\"generator\" content=\"swatchcraft-cli " SWATCHCRAFT_VERSION
        "\"><title>Palette report</title><style>";
    piece_ += Style;
    piece_ += "</style></head><body>\n<h1>Palette report</h1>\n<p>" + std::to_string(parts_.size()) +
              (parts_.size() == 1 ? " palette DLL" : " palette DLLs") +
              "; the pairs of the phone screen judged at level " + std::string(LevelName(choices_.AtLevel)) +
              " for these visions: " + visions + "." + skippedNote_ +
              "</p>\n<table class=\"summary\"><thead><tr><th>File</th><th>Slots</th><th>Failing pairs</th>"
              "<th>Lowest contrast</th><th>Verdict</th></tr></thead><tbody>\n";
    for (std::size_t i = 0; i < parts_.size(); ++i) PutRow(piece_, i + 1, parts_[i]);
    piece_ += "</tbody></table>\n";
  } else if (at <= parts_.size()) {
    PutSection(piece_, at, parts_[at - 1], choices_);
  } else if (at == parts_.size() + 1) {
    piece_ += "<script>";
    piece_ += Script;
    piece_ += "</script>\n</body></html>\n";
  }
  return piece_;
}

}  // namespace swatchcraft::cli
