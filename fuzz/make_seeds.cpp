// Writes the seed corpora of the fuzz targets: make_seeds <folder> creates <folder>/<target>/
// with a few inputs of each target's own shape, made by our own writers.

#include "fuzz/dll_bytes.h"
#include "colour/clipboard_record.h"
#include "fuzz/legibility_request.h"
#include "palette_dll/dll_layout.h"
#include "palette_formats/jasc_pal.h"
#include "palette_formats/palette_file.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace swatchcraft;
using Bytes = std::vector<std::uint8_t>;

void Write(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies by length, so a NUL inside the text is kept.
Bytes FromText(const std::string& text) { return Bytes(text.begin(), text.end()); }

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// A palette DLL-like file: `count` palettes with signatures from `base`, filler elsewhere.
Bytes DllFile(std::size_t size, std::int64_t base, int count) {
  Bytes bytes(size, 0x5A);
  for (int k = 0; k < count; ++k) {
    const std::int64_t at = base + k * PaletteStride;
    for (std::int64_t n = 0; n < PaletteBlockSize; ++n)
      testdll::PutByte(bytes, at + n, static_cast<std::uint8_t>(n * 7 + k));
    testdll::PutSignature(bytes, at);
  }
  return bytes;
}

// Mode 0 of the DLL input builder takes the rest of the input as the file.
Bytes RawDll(const Bytes& file) {
  Bytes input{0};
  Append(input, file);
  return input;
}

// Mode 2: planted signatures, then a few raw bytes.
Bytes PlantedDll(std::uint16_t size, std::uint16_t base, std::uint16_t mask) {
  return Bytes{2,
               static_cast<std::uint8_t>(size),
               static_cast<std::uint8_t>(size >> 8),
               static_cast<std::uint8_t>(base),
               static_cast<std::uint8_t>(base >> 8),
               static_cast<std::uint8_t>(mask),
               static_cast<std::uint8_t>(mask >> 8),
               0,
               0};
}

std::vector<Bytes> DllInputs() {
  Bytes zeros{0, 0x33, 0, 0, 0, 0, 0xFF, 0xFF, 0xCC, 0};  // four zeros then the tail
  Bytes oddRun{0, 0x33, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xCC, 0};
  for (int i = 0; i < 16; ++i) zeros.push_back(0x77), oddRun.push_back(0x77);
  return {
      RawDll(zeros),
      RawDll(oddRun),
      RawDll(DllFile(8000, 1000, 2)),
      RawDll(DllFile(12000, 16, 3)),
      Bytes{1, 0, 0},                // the known size, all zeros
      PlantedDll(51300, 40, 0x3FF),  // ten palettes in a row
      PlantedDll(26000, 300, 0x0B),  // palettes 1, 2 and 4
      PlantedDll(6200, 100, 0x03),   // a second block cut by the end
  };
}

std::vector<Bytes> PatchInputs() {
  std::vector<Bytes> inputs;
  const std::uint8_t shown[] = {1, 2, 4, 9, 11};
  int n = 0;
  for (const Bytes& dll : DllInputs()) {
    Bytes input;
    for (int k = 0; k < SlotCount; ++k) Append(input, Bytes{static_cast<std::uint8_t>(k), 1, 2, 3, 1});
    // The eight DLL inputs get 1, 2, 4, 9, 11, 1, 2, 4 in turn.
    input.push_back(shown[n % 5]);
    input.push_back(static_cast<std::uint8_t>(n % 4));  // base choice
    Append(input, Bytes{0x10, 0x20, 0, 0});
    // The DLL part goes last because DllBytes takes all the input that remains.
    Append(input, dll);
    inputs.push_back(input);
    ++n;
  }
  return inputs;
}

std::vector<Bytes> JascInputs() {
  Palette ramp{};
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<PaletteEntry>(i * 0x010203u);
  return {
      FromText(JascPalText(ramp)),
      FromText("JASC-PAL\n0100\n256\n10  20 30\n 1 2 3\n256 0 0\n-1 0 0\n$FF 0x10 x7\n1\t2\t3\nA title line\r"),
      FromText(std::string("1 2 3\r\r\n4 5 6\n\r7 8 9 10\0 11 12 13", 33)),
  };
}

std::vector<Bytes> ClipboardInputs() {
  std::vector<PaletteEntry> run;
  for (PaletteEntry i = 0; i < 20; ++i) run.push_back(i * 0x0D0C0B0Au);
  const auto record = [](const std::string& tail, bool tagged, std::vector<std::uint8_t> sel) {
    Bytes input = std::move(sel);
    input.push_back(tagged ? 1 : 0);
    Append(input, FromText(tail));
    return input;
  };
  const std::string full = ClipboardRecord(run);
  return {
      record(full.substr(ClipboardTag.size()), true, {0, 15, 10, 15, 15}),
      record(":5::7", true, {0, 0, 0, 0, 0}),
      record(":4294967295:16777215:-1:4294967296: 12:$ff:0x10:x1", true, {0, 1, 2, 3, 4}),
      record("swatchcraft data:1:2", false, {2, 3, 0, 1, 0}),
      record(":1", true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0, 0, 0, 0, 0, 0, 0}),
  };
}

std::vector<Bytes> ColourTextInputs() {
  const auto input = [](std::uint8_t mode, const std::string& text) {
    // 3 and 4 are the first two selection values; the target sets the other two to 15. With mode 1
    // it also remaps each character of the text: "1" is 49, and 49 % 27 = 22 picks "#".
    Bytes out{mode, 3, 4};
    Append(out, FromText(text));
    return out;
  };
  return {
      input(0, "#FF0000, 00ff00;0x0000FFcc #abc rgb(1, 2, 3) RGBA(4 5 6 / 50%)"),
      input(0, "GIMP Palette\nName: warm\n# #ffffff\n255   0   0\tRed\n  0 255 0\n"),
      input(0, "JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0 0 255\r\n"),
      input(0, "Swatchcraft data:4294967295:5::7"),
      input(1, "12345678 #123 abcdef,#1234567"),
  };
}

std::vector<Bytes> CommentInputs() {
  const auto input = [](std::uint8_t index, const std::string& value, const std::string& ini) {
    // The target takes the length modulo 64, so a value must stay under 64 bytes; at 64 it would
    // be read as empty and its text would run into the settings text.
    Bytes out{index, static_cast<std::uint8_t>(value.size())};
    Append(out, FromText(value));
    Append(out, FromText(ini));
    return out;
  };
  return {
      input(10, "sky", ""),
      input(10, "sea", "[Comments]\n0a=sky\n"),
      input(0, "zero", "[Other]\nk=v\n; note\n[Comments]\n00=first\nxyz=second\n100=out\n$1F=dollar\n"),
      input(255, "last one", "[Comments]\r\nFF=\r\n[comments]\r\n01=x\r\n"),
      input(0x46, "kept", "[\t\n"),  // a "[" line of blanks only: reader and writer must agree
  };
}

void PutBe(Bytes& out, std::uint32_t v, int bytes) {
  for (int k = bytes - 1; k >= 0; --k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}
void PutLe32(Bytes& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// One header per reader whose size or count claims more than the file holds (all ones, the
// top bit, or the file's size plus one), each behind its name byte: the reader must refuse it
// (but the colour table's, whose count reads at most the 256 entries it holds).
std::vector<Bytes> OversizedHeaders() {
  std::vector<Bytes> inputs;
  const auto riff = [](const char* chunk, std::uint32_t size) {
    Bytes b{0};  // a.pal
    Append(b, FromText("RIFFxxxxPAL "));
    Append(b, FromText(chunk));
    PutLe32(b, size);
    Append(b, FromText("data"));
    PutLe32(b, 8);
    Append(b, Bytes{0x00, 0x03, 1, 0, 10, 20, 30, 0});
    return b;
  };
  inputs.push_back(riff("junk", 0xFFFFFFFFu));  // size plus its pad byte wraps to 0 in 32 bits
  inputs.push_back(riff("data", 0x80000000u));
  const auto ase = [](std::uint32_t count, std::uint32_t length) {
    Bytes b{3};  // a.ase
    Append(b, FromText("ASEF"));
    PutBe(b, 0x00010000u, 4);
    PutBe(b, count, 4);
    PutBe(b, 1, 2);
    PutBe(b, length, 4);
    Append(b, Bytes{0, 1, 0, 0});
    Append(b, FromText("RGB "));
    Append(b, Bytes(14, 0));
    return b;
  };
  inputs.push_back(ase(0xFFFFFFFFu, 22));
  inputs.push_back(ase(1, 0x80000000u));
  inputs.push_back(ase(1, 23));  // one byte more than the file holds
  Bytes aco{4};                  // a.aco: version 2, a name of 2^32 - 1 units
  PutBe(aco, 2, 2);
  PutBe(aco, 1, 2);
  Append(aco, Bytes(10, 0));
  PutBe(aco, 0xFFFFFFFFu, 4);
  Append(aco, Bytes{0, 'a', 0, 0});
  inputs.push_back(aco);
  Bytes acoCount{4};  // version 1 announcing 65535 colours
  PutBe(acoCount, 1, 2);
  PutBe(acoCount, 0xFFFF, 2);
  Append(acoCount, Bytes(10, 0));
  inputs.push_back(acoCount);
  Bytes png{7};  // a.png: the first chunk's length has the top bit set
  Append(png, Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
  PutBe(png, 0x80000000u, 4);
  Append(png, FromText("IHDR"));
  Append(png, Bytes(17, 0));
  inputs.push_back(png);
  Bytes act(773, 0x11);  // a.act of 772 bytes announcing 65535 colours
  act[0] = 2;
  act[769] = act[770] = 0xFF;
  inputs.push_back(act);
  return inputs;
}

// One file of every format from our writers, each behind the name byte of its own extension,
// and a few hand-made texts the writers never produce.
std::vector<Bytes> PaletteFileInputs() {
  Palette ramp{};
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<PaletteEntry>(i * 0x030507u);
  PaletteNames names;
  names[0] = "first";
  const std::uint8_t nameByte[] = {0, 1, 0, 2, 3, 4, 5, 6, 7};  // the fuzz target's name table
  std::vector<Bytes> inputs;
  std::size_t k = 0;
  for (const FormatInfo& info : PaletteFormats()) {
    Bytes input{nameByte[k++]};
    Append(input, WritePaletteFile(info.Format, ramp, names, "seed"));
    inputs.push_back(input);
  }
  const auto text = [](std::uint8_t nameIndex, const std::string& body) {
    Bytes input{nameIndex};
    Append(input, FromText(body));
    return input;
  };
  inputs.push_back(text(1, "GIMP Palette\r\nChannels: RGBA\r\n# c\r\n 1\t2 3 4 name\r\n\r\n999 -1 7\r"));
  inputs.push_back(text(6, "#fff\n0a0b0c\n#102030ff\n"));
  inputs.push_back(text(5, "\xEF\xBB\xBF; paint.net\r\nFF102030\r\n"));
  for (const Bytes& header : OversizedHeaders()) inputs.push_back(header);
  return inputs;
}

// Requests in the layout of fuzz/legibility_request.h: a legible grey theme, a faint one, the AAA
// request no slot meets, no vision chosen, every vision with a best partial result.
std::vector<Bytes> LegibilityInputs() {
  const auto input = [](std::uint8_t flags, const Bytes& visions, std::uint8_t counted, const Bytes& changeable,
                        const std::array<std::uint32_t, 7>& roles) {
    Bytes out{flags, static_cast<std::uint8_t>(visions.size())};
    Append(out, visions);
    out.push_back(counted);
    out.push_back(static_cast<std::uint8_t>(changeable.size()));
    Append(out, changeable);
    for (const std::uint32_t entry : roles)
      for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(entry >> (8 * b)));
    return out;
  };
  // Role order: D6 text, FF menu, F4 highlight, E5 bar, E9 and EF arrows, ED line.
  const std::array<std::uint32_t, 7> legible{0xA5000000, 0xA5FFFFFF, 0xA5808080, 0xA5FFFFFF,
                                             0xA5000000, 0xA5000000, 0xA5000000};
  const std::array<std::uint32_t, 7> faint{0x00909090, 0x00C0C0C0, 0x00A0B0C0, 0x00D0D0D0,
                                           0x00B0B0B0, 0x00305070, 0x00E0E0E0};
  const Bytes defaults{0, 2, 4, 5, 6};  // D6, F4, E9, EF, ED
  const Bytes all{0, 1, 2, 3, 4, 5, 6};
  return {
      input(0, {0, 1, 2, 3, 4}, 0x7F, defaults, legible),
      input(0, {0}, 0x7F, defaults, faint),
      input(1, {0, 4}, 0x7F, all, faint),
      input(0, {}, 0x43, all, faint),
      input(3, {0, 1, 2, 3, 4}, 0x7F, {0, 2, 230}, faint),
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path root = argv[1];
  const auto all = [&](const std::string& target, const std::vector<Bytes>& inputs) {
    for (std::size_t i = 0; i < inputs.size(); ++i) Write(root / target, "seed" + std::to_string(i), inputs[i]);
  };
  all("signature_search_fuzz", DllInputs());
  all("patch_loop_fuzz", PatchInputs());
  all("jasc_pal_fuzz", JascInputs());
  all("clipboard_fuzz", ClipboardInputs());
  all("colour_text_fuzz", ColourTextInputs());
  all("comments_fuzz", CommentInputs());
  all("palette_formats_fuzz", PaletteFileInputs());
  all("legibility_fuzz", LegibilityInputs());
  return 0;
}
