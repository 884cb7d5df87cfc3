<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Bild ab</translation>
    </message>
</context>
<context>
    <name>swatchcraft::CoreText</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>text on the menu</source>
        <translation>Text auf dem Menü</translation>
    </message>
    <message>
        <source>text on the highlighted item</source>
        <translation>Text auf dem hervorgehobenen Eintrag</translation>
    </message>
    <message>
        <source>soft-key labels on the bar</source>
        <translation>Softkey-Beschriftungen auf der Leiste</translation>
    </message>
    <message>
        <source>up arrow on the bar</source>
        <translation>Pfeil nach oben auf der Leiste</translation>
    </message>
    <message>
        <source>down arrow on the bar</source>
        <translation>Pfeil nach unten auf der Leiste</translation>
    </message>
    <message>
        <source>separator line on the menu</source>
        <translation>Trennlinie auf dem Menü</translation>
    </message>
    <message>
        <source>highlight on the menu</source>
        <translation>Hervorhebung auf dem Menü</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>soft-key bar</source>
        <translation>Softkey-Leiste</translation>
    </message>
    <message>
        <source>up arrow</source>
        <translation>Pfeil nach oben</translation>
    </message>
    <message>
        <source>separator line</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>down arrow</source>
        <translation>Pfeil nach unten</translation>
    </message>
    <message>
        <source>highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>menu background</source>
        <translation>Menühintergrund</translation>
    </message>
    <message>
        <source>JASC-PAL file</source>
        <translation>JASC-PAL-Datei</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation>RIFF-Palette</translation>
    </message>
    <message>
        <source>Adobe Color Table</source>
        <translation>Adobe-Farbtabelle</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange file</source>
        <translation>Adobe-Swatch-Exchange-Datei</translation>
    </message>
    <message>
        <source>Adobe Color Swatch file</source>
        <translation>Adobe-Farbfeld-Datei</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>Paint.NET-Palette</translation>
    </message>
    <message>
        <source>hex list</source>
        <translation>Hex-Liste</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>a JASC-PAL file</source>
        <translation>JASC-PAL-Datei</translation>
    </message>
    <message>
        <source>a GIMP palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>a RIFF palette</source>
        <translation>RIFF-Palette</translation>
    </message>
    <message>
        <source>an Adobe Color Table</source>
        <translation>Adobe-Farbtabelle</translation>
    </message>
    <message>
        <source>an Adobe Swatch Exchange file</source>
        <translation>Adobe-Swatch-Exchange-Datei</translation>
    </message>
    <message>
        <source>an Adobe Color Swatch file</source>
        <translation>Adobe-Farbfeld-Datei</translation>
    </message>
    <message>
        <source>a Paint.NET palette</source>
        <translation>Paint.NET-Palette</translation>
    </message>
    <message>
        <source>a hex list</source>
        <translation>Hex-Liste</translation>
    </message>
    <message>
        <source>a PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>its colour count is larger than the colours it holds</source>
        <translation>Ihre Farbanzahl ist größer als die Farben, die sie enthält</translation>
    </message>
    <message>
        <source>it does not begin with version 1 or 2</source>
        <translation>Sie beginnt nicht mit Version 1 oder 2</translation>
    </message>
    <message>
        <source>it does not begin with ASEF</source>
        <translation>Sie beginnt nicht mit ASEF</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>Ihr Kopf ist abgeschnitten</translation>
    </message>
    <message>
        <source>it announces %1 blocks, more than its %2 bytes can hold</source>
        <translation>Sie kündigt %1 Blöcke an, mehr als ihre %2 Bytes fassen können</translation>
    </message>
    <message>
        <source>block %1 runs past the end of the file</source>
        <translation>Block %1 reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>colour block %1 is shorter than its contents</source>
        <translation>Farbblock %1 ist kürzer als sein Inhalt</translation>
    </message>
    <message>
        <source>the first line is not &quot;GIMP Palette&quot;</source>
        <translation>Die erste Zeile ist nicht „GIMP Palette“</translation>
    </message>
    <message>
        <source>line %1 is neither a colour (R G B [name]) nor a comment</source>
        <translation>Zeile %1 ist weder eine Farbe (R G B [Name]) noch ein Kommentar</translation>
    </message>
    <message>
        <source>line %1 is not %2</source>
        <translation>Zeile %1 ist nicht %2</translation>
    </message>
    <message>
        <source>a ; comment or an AARRGGBB colour</source>
        <translation>ein ;-Kommentar oder eine AARRGGBB-Farbe</translation>
    </message>
    <message>
        <source>a colour (RRGGBB, #RRGGBB, RGB or #RGB)</source>
        <translation>eine Farbe (RRGGBB, #RRGGBB, RGB oder #RGB)</translation>
    </message>
    <message>
        <source>the indexed image has no PLTE chunk</source>
        <translation>Das indizierte Bild hat keinen PLTE-Chunk</translation>
    </message>
    <message>
        <source>its PLTE chunk is not a whole number of colours up to 256</source>
        <translation>Ihr PLTE-Chunk ist keine ganze Zahl von Farben bis 256</translation>
    </message>
    <message>
        <source>it is an interlaced image that is not indexed; only indexed images are read interlaced</source>
        <translation>Es ist ein nicht indiziertes Bild mit Zeilensprung; mit Zeilensprung werden nur indizierte Bilder gelesen</translation>
    </message>
    <message>
        <source>its rows are %1 bytes wide, far more than a file of its size holds</source>
        <translation>Ihre Zeilen sind %1 Bytes breit, weit mehr, als eine Datei dieser Größe enthält</translation>
    </message>
    <message>
        <source>its image data ends before row %1 of %2</source>
        <translation>Ihre Bilddaten enden vor Zeile %1 von %2</translation>
    </message>
    <message>
        <source>row %1 has an unknown filter type</source>
        <translation>Zeile %1 hat einen unbekannten Filtertyp</translation>
    </message>
    <message>
        <source>its image data is larger than 256 MiB</source>
        <translation>Ihre Bilddaten sind größer als 256 MiB</translation>
    </message>
    <message>
        <source>its IHDR chunk is not a valid image header</source>
        <translation>Ihr IHDR-Chunk ist kein gültiger Bildkopf</translation>
    </message>
    <message>
        <source>it does not begin with the PNG signature</source>
        <translation>Sie beginnt nicht mit der PNG-Signatur</translation>
    </message>
    <message>
        <source>chunk %1 (at byte %2) runs past the end of the file</source>
        <translation>Chunk %1 (bei Byte %2) reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>chunk %1 (%2) fails its CRC check</source>
        <translation>Chunk %1 (%2) besteht die CRC-Prüfung nicht</translation>
    </message>
    <message>
        <source>its first chunk is not IHDR</source>
        <translation>Ihr erster Chunk ist nicht IHDR</translation>
    </message>
    <message>
        <source>it does not begin with RIFF....PAL</source>
        <translation>Sie beginnt nicht mit RIFF....PAL</translation>
    </message>
    <message>
        <source>it has no &quot;data&quot; chunk</source>
        <translation>Sie hat keinen „data“-Chunk</translation>
    </message>
    <message>
        <source>the &quot;data&quot; chunk is shorter than its header</source>
        <translation>Der „data“-Chunk ist kürzer als sein Kopf</translation>
    </message>
    <message>
        <source>the &quot;data&quot; chunk announces %1 colours but holds %2</source>
        <translation>Der „data“-Chunk kündigt %1 Farben an, enthält aber %2</translation>
    </message>
    <message>
        <source>it changed while it was being read</source>
        <translation>Sie hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>it is not a regular file but %1</source>
        <translation>Sie ist keine gewöhnliche Datei, sondern %1</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>of another kind</source>
        <translation>etwas anderes</translation>
    </message>
    <message>
        <source>the name cannot be represented on this system</source>
        <translation>Der Name lässt sich auf diesem System nicht darstellen</translation>
    </message>
    <message>
        <source>the file is 2 GiB or larger; palette files must be smaller</source>
        <translation>Die Datei ist 2 GiB groß oder größer; Palettendateien müssen kleiner sein</translation>
    </message>
    <message>
        <source>the new file could not be given the old file&apos;s permissions: %1</source>
        <translation>Die neue Datei konnte die Rechte der alten nicht erhalten: %1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>cannot open file %1: %2</source>
        <translation>Datei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>cannot read file %1: %2</source>
        <translation>Datei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot write file %1: %2</source>
        <translation>Datei %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot create file %1: %2</source>
        <translation>Datei %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is 64 MiB or larger, more than any palette file holds.</source>
        <translation>%1 lässt sich nicht lesen: Die Datei ist 64 MiB groß oder größer, mehr als jede Palettendatei enthält.</translation>
    </message>
    <message>
        <source>Cannot read %1 as %2: %3.</source>
        <translation>%1 lässt sich nicht als %2 lesen: %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: its content is none of the palette formats read here (%2)%3.</source>
        <translation>%1 lässt sich nicht lesen: Der Inhalt entspricht keinem der hier gelesenen Palettenformate (%2)%3.</translation>
    </message>
    <message>
        <source>, and read as %1 by its extension, %2</source>
        <translation>, und als %1 nach der Endung gelesen: %2</translation>
    </message>
    <message>
        <source>JASC-PAL files</source>
        <translation>JASC-PAL-Dateien</translation>
    </message>
    <message>
        <source>GIMP palettes</source>
        <translation>GIMP-Paletten</translation>
    </message>
    <message>
        <source>RIFF palettes</source>
        <translation>RIFF-Paletten</translation>
    </message>
    <message>
        <source>Adobe Color Tables</source>
        <translation>Adobe-Farbtabellen</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange files</source>
        <translation>Adobe-Swatch-Exchange-Dateien</translation>
    </message>
    <message>
        <source>Adobe Color Swatches</source>
        <translation>Adobe-Farbfelder</translation>
    </message>
    <message>
        <source>Paint.NET palettes</source>
        <translation>Paint.NET-Paletten</translation>
    </message>
    <message>
        <source>Hex lists</source>
        <translation>Hex-Listen</translation>
    </message>
    <message>
        <source>PNG palette strips</source>
        <translation>PNG-Palettenstreifen</translation>
    </message>
    <message>
        <source>changed since it was read; nothing was written</source>
        <translation>wurde seit dem Lesen geändert; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>changed while it was being patched; nothing was written</source>
        <translation>wurde geändert, während die Paletten hineingeschrieben wurden; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>it holds no colours</source>
        <translation>Sie enthält keine Farben</translation>
    </message>
    <message>
        <source>its chunk at byte %1 claims %2 bytes, more than the %3 left in the file</source>
        <translation>Ihr Chunk bei Byte %1 beansprucht %2 Bytes, mehr als die %3, die in der Datei übrig sind</translation>
    </message>
    <message>
        <source>%1 holds no colours (read as %2).</source>
        <translation>%1 enthält keine Farben (gelesen als %2).</translation>
    </message>
    <message>
        <source>%1 holds no colours (read as %2; its 1 colour is in a colour space without a conversion).</source>
        <translation>%1 enthält keine Farben (gelesen als %2; ihre 1 Farbe liegt in einem Farbraum ohne Umrechnung).</translation>
    </message>
    <message>
        <source>%1 holds no colours (read as %2; its %3 colours are in colour spaces without a conversion).</source>
        <translation>%1 enthält keine Farben (gelesen als %2; ihre %3 Farben liegen in Farbräumen ohne Umrechnung).</translation>
    </message>
    <message>
        <source>it has no opaque pixel (every pixel&apos;s alpha is below %1)</source>
        <translation>Es hat kein deckendes Pixel (der Alphawert jedes Pixels liegt unter %1)</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>Bild %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot take colours from picture %1: %2</source>
        <translation>Aus Bild %1 lassen sich keine Farben nehmen: %2</translation>
    </message>
    <message>
        <source>cannot use %1 as a screen picture: %2</source>
        <translation>%1 kann nicht als Bildschirmbild verwendet werden: %2</translation>
    </message>
    <message>
        <source>it is not a PNG, BMP or GIF picture</source>
        <translation>Es ist kein PNG-, BMP- oder GIF-Bild</translation>
    </message>
    <message>
        <source>it has no colour table (a truecolour picture). A screen picture is indexed: each pixel&apos;s value is the palette entry it shows. Save it as an indexed PNG, BMP or GIF of at most 256 colours (in GIMP: Image &gt; Mode &gt; Indexed; with ImageMagick: convert PICTURE -type Palette SCREEN.png)</source>
        <translation>Es hat keine Farbtabelle (ein Echtfarbenbild). Ein Bildschirmbild ist indiziert: Der Wert jedes Pixels ist der Paletteneintrag, den es zeigt. Speichern Sie es als indiziertes PNG, BMP oder GIF mit höchstens 256 Farben (in GIMP: Bild &gt; Modus &gt; Indiziert; mit ImageMagick: convert BILD -type Palette BILDSCHIRM.png)</translation>
    </message>
    <message>
        <source>its colour table has %1 colours; a screen picture has at most 256</source>
        <translation>Seine Farbtabelle hat %1 Farben; ein Bildschirmbild hat höchstens 256</translation>
    </message>
    <message>
        <source>pixel (%1, %2) has the value %3, past the end of its colour table of %4 colours</source>
        <translation>Pixel (%1, %2) hat den Wert %3, jenseits des Endes seiner Farbtabelle mit %4 Farben</translation>
    </message>
    <message>
        <source>its colour table holds the same colour at %1 and %2, so the value of a pixel of that colour cannot be told; save it as an indexed PNG</source>
        <translation>Seine Farbtabelle enthält dieselbe Farbe bei %1 und %2, daher lässt sich der Wert eines Pixels dieser Farbe nicht bestimmen; speichern Sie es als indiziertes PNG</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>%1 on %2 %3</source>
        <translation>%1 auf %2 – %3</translation>
    </message>
    <message>
        <source>%1, screen %2</source>
        <translation>%1, Bildschirm %2</translation>
    </message>
    <message>
        <source>the title gradient</source>
        <translation>Titelverlauf</translation>
    </message>
    <message>
        <source>it is not a picture in a format that is read (%1)</source>
        <translation>Es ist kein Bild in einem Format, das gelesen wird (%1)</translation>
    </message>
    <message>
        <source>is a drawing (%1), not a picture: export it as PNG first</source>
        <translation>ist eine Zeichnung (%1), kein Bild: exportieren Sie sie zuerst als PNG</translation>
    </message>
    <message>
        <source>is an icon set (%1), not a picture: export it as PNG first</source>
        <translation>ist eine Symbolsammlung (%1), kein Bild: exportieren Sie sie zuerst als PNG</translation>
    </message>
    <message>
        <source>is an animation (%1), not a picture: export it as PNG first</source>
        <translation>ist eine Animation (%1), kein Bild: exportieren Sie sie zuerst als PNG</translation>
    </message>
    <message>
        <source>is program text (%1), not a picture: export it as PNG first</source>
        <translation>ist Programmtext (%1), kein Bild: exportieren Sie ihn zuerst als PNG</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, more than the %3 million a picture may have</source>
        <translation>Es hat %1 × %2 Pixel, mehr als die %3 Millionen, die ein Bild haben darf</translation>
    </message>
    <message>
        <source>its %1 x %2 pixels of %3 bits take %4 MiB decoded, more than the %5 MiB a picture may take</source>
        <translation>Seine %1 × %2 Pixel zu je %3 Bit belegen decodiert %4 MiB, mehr als die %5 MiB, die ein Bild belegen darf</translation>
    </message>
    <message>
        <source>its pixels take more than the %1 MiB a picture may take decoded</source>
        <translation>Seine Pixel belegen decodiert mehr als die %1 MiB, die ein Bild belegen darf</translation>
    </message>
    <message>
        <source>its %1 data cannot be decoded (%2)</source>
        <translation>Seine %1-Daten lassen sich nicht decodieren (%2)</translation>
    </message>
    <message>
        <source>there is not enough memory for its %1 x %2 pixels</source>
        <translation>Es gibt nicht genug Speicher für seine %1 × %2 Pixel</translation>
    </message>
    <message>
        <source>it ends before its last pixel (its %1 data stops early)</source>
        <translation>Es endet vor seinem letzten Pixel (seine %1-Daten hören zu früh auf)</translation>
    </message>
    <message>
        <source>it leaves pixels out (its %1 data skips some)</source>
        <translation>Es lässt Pixel aus (seine %1-Daten überspringen einige)</translation>
    </message>
    <message>
        <source>its %1 data is damaged</source>
        <translation>Seine %1-Daten sind beschädigt</translation>
    </message>
    <message>
        <source>its %1 data holds no image</source>
        <translation>Seine %1-Daten enthalten kein Bild</translation>
    </message>
    <message>
        <source>its %1 data is compressed in a way that is not read</source>
        <translation>Seine %1-Daten sind auf eine Art komprimiert, die nicht gelesen wird</translation>
    </message>
    <message>
        <source>it has more than %1 scans, which no photograph needs (a progressive JPEG has about 10)</source>
        <translation>Es hat mehr als %1 Scans, die kein Foto braucht (ein progressives JPEG hat etwa 10)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>swatchcraft::EntryTexts</name>
    <message>
        <source>%1, %2, seen as #%3</source>
        <translation>%1, %2, erscheint als #%3</translation>
    </message>
    <message>
        <source>%1, seen as #%2</source>
        <translation>%1, erscheint als #%2</translation>
    </message>
</context>
<context>
    <name>swatchcraft::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Every command and its keys</source>
        <translation>Alle Befehle und ihre Tasten</translation>
    </message>
    <message>
        <source>On the grid, the arrows, Home, End, Page Up and Page Down move the current swatch;
with Shift they extend the selection. Tab and Shift+Tab go through the grid, the comment box,
the colour button, the slot buttons (the arrows move between them), the tool buttons
and the screen chooser with its buttons.</source>
        <translation>Im Raster bewegen die Pfeiltasten, Pos1, Ende, Bild auf und Bild ab das aktuelle Farbfeld;
mit Umschalt erweitern sie die Auswahl. Tab und Umschalt+Tab gehen durch Raster, Kommentarfeld,
Farbknopf, Slot-Knöpfe (die Pfeiltasten wechseln zwischen ihnen), Werkzeugknöpfe
und die Bildschirmauswahl mit ihren Knöpfen.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>anywhere</source>
        <translation>überall</translation>
    </message>
</context>
<context>
    <name>swatchcraft::MainWindow</name>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Patch palette dll</source>
        <translation>Paletten in DLL schreiben</translation>
    </message>
    <message>
        <source>Save as palette file</source>
        <translation>Als Palettendatei speichern</translation>
    </message>
    <message>
        <source>Gradient for colors</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Readability…</source>
        <translation>Lesbarkeit …</translation>
    </message>
    <message>
        <source>Opens a palette DLL or a palette file (Ctrl+O)</source>
        <translation>Öffnet eine Paletten-DLL oder eine Palettendatei (Strg+O)</translation>
    </message>
    <message>
        <source>Writes the palettes into a palette DLL (Ctrl+S)</source>
        <translation>Schreibt die Paletten in eine Paletten-DLL (Strg+S)</translation>
    </message>
    <message>
        <source>Saves the active slot as a palette file (Ctrl+Shift+S)</source>
        <translation>Speichert den aktiven Slot als Palettendatei (Strg+Umschalt+S)</translation>
    </message>
    <message>
        <source>Blends the selection from its first to its last colour (Ctrl+G on the grid)</source>
        <translation>Füllt die Auswahl mit einem Farbverlauf von ihrer ersten zu ihrer letzten Farbe (Strg+G im Raster)</translation>
    </message>
    <message>
        <source>Copies the selected colours (Ctrl+C on the grid)</source>
        <translation>Kopiert die ausgewählten Farben (Strg+C im Raster)</translation>
    </message>
    <message>
        <source>Pastes the copied colours into the selection (Ctrl+V on the grid)</source>
        <translation>Fügt die kopierten Farben in die Auswahl ein (Strg+V im Raster)</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Shows palette slot %1 (Ctrl+F%1)</source>
        <translation>Zeigt Paletten-Slot %1 (Strg+F%1)</translation>
    </message>
    <message>
        <source>Change colour</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Opens the colour dialog for the current entry (Enter or F2 on the grid)</source>
        <translation>Öffnet den Farbdialog für den aktuellen Eintrag (Eingabe oder F2 im Raster)</translation>
    </message>
    <message>
        <source>Phone-screen preview</source>
        <translation>Vorschau des Telefonbildschirms</translation>
    </message>
    <message>
        <source>The phone screen in the active slot&apos;s colours</source>
        <translation>Der Telefonbildschirm in den Farben des aktiven Slots</translation>
    </message>
    <message>
        <source>Click to change the colour</source>
        <translation>Klicken, um die Farbe zu ändern</translation>
    </message>
    <message>
        <source>Stored as it is typed</source>
        <translation>Wird beim Tippen gespeichert</translation>
    </message>
    <message>
        <source>16 by 16 palette entries. Arrow keys move, Shift with arrows selects, Enter changes the colour, the menu key opens the commands</source>
        <translation>16 × 16 Paletteneinträge. Pfeiltasten bewegen, Umschalt mit Pfeiltasten wählt aus, Eingabe ändert die Farbe, die Menütaste öffnet die Befehle</translation>
    </message>
    <message>
        <source>Palette of slot %1</source>
        <translation>Palette von Slot %1</translation>
    </message>
    <message>
        <source>Colour of entry %1: #%2</source>
        <translation>Farbe von Eintrag %1: #%2</translation>
    </message>
    <message>
        <source>Comment for entry %1</source>
        <translation>Kommentar zu Eintrag %1</translation>
    </message>
    <message>
        <source>Index %1, #%2</source>
        <translation>Index %1, #%2</translation>
    </message>
    <message>
        <source>%1, comment: %2</source>
        <translation>%1, Kommentar: %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>Gradient in OKLab</source>
        <translation>Farbverlauf in OKLab</translation>
    </message>
    <message>
        <source>Gradient by hue</source>
        <translation>Farbverlauf nach Farbton</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Als Text kopieren</translation>
    </message>
    <message>
        <source>Paste colours from text</source>
        <translation>Farben aus Text einfügen</translation>
    </message>
    <message>
        <source>Cannot open the clipboard: the copied colours did not reach it.</source>
        <translation>Die Zwischenablage lässt sich nicht öffnen: Die kopierten Farben sind dort nicht angekommen.</translation>
    </message>
    <message>
        <source>No colours found in the clipboard text</source>
        <translation>Keine Farben im Text der Zwischenablage gefunden</translation>
    </message>
    <message>
        <source>Paste colours</source>
        <translation>Farben einfügen</translation>
    </message>
    <message>
        <source>Read 1 colour from %1 into slot %2</source>
        <translation>1 Farbe aus %1 in Slot %2 gelesen</translation>
    </message>
    <message>
        <source>Read %1 colours from %2 into slot %3</source>
        <translation>%1 Farben aus %2 in Slot %3 gelesen</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Read 1 palette from %1</source>
        <translation>1 Palette aus %1 gelesen</translation>
    </message>
    <message>
        <source>Read %1 palettes from %2</source>
        <translation>%1 Paletten aus %2 gelesen</translation>
    </message>
    <message>
        <source>No palettes found in %1</source>
        <translation>Keine Paletten in %1 gefunden</translation>
    </message>
    <message>
        <source>Patched 1 palette into %1</source>
        <translation>1 Palette in %1 geschrieben</translation>
    </message>
    <message>
        <source>Patched %1 palettes into %2</source>
        <translation>%1 Paletten in %2 geschrieben</translation>
    </message>
    <message>
        <source>Saved slot %1 to %2</source>
        <translation>Slot %1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>Index %1 (%2), #%3%4%5</source>
        <translation>Index %1 (%2), #%3%4%5</translation>
    </message>
    <message>
        <source>Dll palette files (*.dll);;All files (*)</source>
        <translation>Paletten-DLLs (*.dll);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Wrong file size! Try find palette?</source>
        <translation>Falsche Dateigröße! Nach Paletten suchen?</translation>
    </message>
    <message>
        <source>Not found!</source>
        <translation>Nicht gefunden!</translation>
    </message>
    <message>
        <source>Palettes were changed and not patched or saved. Close and lose the changes?</source>
        <translation>Paletten wurden geändert, aber weder in eine DLL geschrieben noch gespeichert. Schließen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Open palette DLL</source>
        <translation>Paletten-DLL öffnen</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Schreiben nach %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>The file holds more than 256 colours: the first 256 were read.</source>
        <translation>Die Datei enthält mehr als 256 Farben: Die ersten 256 wurden gelesen.</translation>
    </message>
    <message>
        <source>The file holds %1 colours: the first 256 were read.</source>
        <translation>Die Datei enthält %1 Farben: Die ersten 256 wurden gelesen.</translation>
    </message>
    <message>
        <source>%1 colours in colour spaces Swatchcraft cannot convert were left out.</source>
        <translation>%1 Farben in Farbräumen, die Swatchcraft nicht umrechnen kann, wurden ausgelassen.</translation>
    </message>
    <message>
        <source>All palette files (%1)</source>
        <translation>Alle Palettendateien (%1)</translation>
    </message>
    <message>
        <source>Dll palette files (*.dll)</source>
        <translation>Paletten-DLLs (*.dll)</translation>
    </message>
    <message>
        <source>Pal files (*.pal)</source>
        <translation>Pal-Dateien (*.pal)</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Palettendateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open palette file</source>
        <translation>Palettendatei öffnen</translation>
    </message>
    <message>
        <source>Change colour (Enter or F2 on the grid)</source>
        <translation>Farbe ändern (Eingabe oder F2 im Raster)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>The selection: its run of entries and how many they are</source>
        <translation>Die Auswahl: ihre Folge von Einträgen und wie viele es sind</translation>
    </message>
    <message>
        <source>%1 · 1 colour</source>
        <translation>%1 · 1 Farbe</translation>
    </message>
    <message>
        <source>%1 · %2 colours</source>
        <translation>%1 · %2 Farben</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>slots %1–%2</source>
        <translation>Slots %1–%2</translation>
    </message>
    <message>
        <source>Patched %1 of %2 palettes into %3: %4 not found in the file</source>
        <translation>%1 von %2 Paletten in %3 geschrieben: %4 nicht in der Datei gefunden</translation>
    </message>
    <message>
        <source>Slot %1 has changes that are not patched into %2. Close anyway?</source>
        <translation>Slot %1 hat Änderungen, die nicht in %2 geschrieben sind. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Slots %1 have changes that are not patched into %2. Close anyway?</source>
        <translation>Slots %1 haben Änderungen, die nicht in %2 geschrieben sind. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>Slots %1 bis %2</translation>
    </message>
    <message>
        <source>Slot %1 no longer starts with the palette signature (entries 00 and 01): after this patch, %2 of %3 cannot be found again. Patch anyway?</source>
        <translation>Slot %1 beginnt nicht mehr mit der Palettensignatur (Einträge 00 und 01): Nach dem Schreiben lassen sich %2 in %3 nicht mehr finden. Trotzdem schreiben?</translation>
    </message>
    <message>
        <source>the file is 64 MiB or larger</source>
        <translation>Die Datei ist 64 MiB groß oder größer</translation>
    </message>
    <message>
        <source>it holds no palette in a format read here</source>
        <translation>Sie enthält keine Palette in einem hier gelesenen Format</translation>
    </message>
    <message>
        <source>%1 (%2 on the grid)</source>
        <translation>%1 (%2 im Raster)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Grid menu</source>
        <translation>Rastermenü</translation>
    </message>
    <message>
        <source>The grid&apos;s menu (also the Menu key)</source>
        <translation>Das Menü des Rasters (auch die Menütaste)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Bilder (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Palette from picture…</source>
        <translation>Palette aus Bild …</translation>
    </message>
    <message>
        <source>Palette from picture</source>
        <translation>Palette aus Bild</translation>
    </message>
    <message>
        <source>Took 1 colour from %1</source>
        <translation>1 Farbe aus %1 übernommen</translation>
    </message>
    <message>
        <source>Took %1 colours from %2</source>
        <translation>%1 Farben aus %2 übernommen</translation>
    </message>
    <message>
        <source>%1 (it has only 1 distinct colour)</source>
        <translation>%1 (es hat nur 1 Farbe)</translation>
    </message>
    <message>
        <source>%1 (it has only %2 distinct colours)</source>
        <translation>%1 (es hat nur %2 verschiedene Farben)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Nothing patched</source>
        <translation>Keine Palette geschrieben</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, not the %3 bytes of the usual layout. Yes searches the file for palettes; No reads nothing.</source>
        <translation>%1 ist %2 Byte groß, nicht %3 Byte wie beim üblichen Aufbau. Ja durchsucht die Datei nach Paletten; Nein liest nichts.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pasted 1 colour into %1</source>
        <translation>1 Farbe in %1 eingefügt</translation>
    </message>
    <message>
        <source>Pasted %1 colours into %2–%3</source>
        <translation>%1 Farben in %2–%3 eingefügt</translation>
    </message>
    <message>
        <source>%1 (from the clipboard)</source>
        <translation>%1 (aus der Zwischenablage)</translation>
    </message>
    <message>
        <source>%1 (from the clipboard&apos;s text)</source>
        <translation>%1 (aus dem Text der Zwischenablage)</translation>
    </message>
    <message>
        <source>%1 (this window&apos;s copy)</source>
        <translation>%1 (Kopie dieses Fensters)</translation>
    </message>
    <message>
        <source>%1 (this window&apos;s copy). The clipboard holds other colours: %2 pastes them.</source>
        <translation>%1 (Kopie dieses Fensters). Die Zwischenablage enthält andere Farben: %2 fügt sie ein.</translation>
    </message>
    <message>
        <source>Keep entries 00 and 01: they are the palette signature that finds slot %1 in %2 when it is patched</source>
        <translation>Einträge 00 und 01 behalten: Sie sind die Palettensignatur, an der Slot %1 in %2 beim Schreiben gefunden wird</translation>
    </message>
    <message>
        <source>Keep entries 00 and 01 (the palette signature)</source>
        <translation>Einträge 00 und 01 behalten (die Palettensignatur)</translation>
    </message>
    <message>
        <source>%1 into %2–%3, keeping the palette signature in 00 and 01</source>
        <translation>%1 in %2–%3; die Palettensignatur in 00 und 01 bleibt erhalten</translation>
    </message>
    <message>
        <source>Screens…</source>
        <translation>Bildschirme…</translation>
    </message>
    <message>
        <source>Add a screen picture of your own, an indexed PNG, BMP or GIF</source>
        <translation>Ein eigenes Bildschirmbild hinzufügen, ein indiziertes PNG, BMP oder GIF</translation>
    </message>
    <message>
        <source>Remove screen</source>
        <translation>Bildschirm entfernen</translation>
    </message>
    <message>
        <source>Remove the screen picture shown</source>
        <translation>Das gezeigte Bildschirmbild entfernen</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Save the preview as a PNG picture</source>
        <translation>Die Vorschau als PNG-Bild speichern</translation>
    </message>
    <message>
        <source>Screen shown</source>
        <translation>Gezeigter Bildschirm</translation>
    </message>
    <message>
        <source>The screen picture the preview shows in the active slot&apos;s colours</source>
        <translation>Das Bildschirmbild, das die Vorschau in den Farben des aktiven Platzes zeigt</translation>
    </message>
    <message>
        <source>Screen pictures left out, as they cannot be read: %1</source>
        <translation>Ausgelassene Bildschirmbilder, da sie nicht gelesen werden können: %1</translation>
    </message>
    <message>
        <source>Built-in phone screen</source>
        <translation>Eingebauter Telefonbildschirm</translation>
    </message>
    <message>
        <source>Screen pictures (*.png *.bmp *.gif);;All files (*)</source>
        <translation>Bildschirmbilder (*.png *.bmp *.gif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add a screen picture</source>
        <translation>Bildschirmbild hinzufügen</translation>
    </message>
    <message>
        <source>Added screen %1; pairs it draws: %2</source>
        <translation>Bildschirm %1 hinzugefügt; Paare darauf: %2</translation>
    </message>
    <message>
        <source>The built-in phone screen stays; only your own screens can be removed</source>
        <translation>Der eingebaute Telefonbildschirm bleibt; nur eigene Bildschirme lassen sich entfernen</translation>
    </message>
    <message>
        <source>Removed screen %1</source>
        <translation>Bildschirm %1 entfernt</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Saved the picture to %1</source>
        <translation>Bild in %1 gespeichert</translation>
    </message>
    <message>
        <source>Theme from picture…</source>
        <translation>Thema aus Bild …</translation>
    </message>
    <message>
        <source>Theme from picture</source>
        <translation>Thema aus Bild</translation>
    </message>
    <message>
        <source>Takes back the last palette change</source>
        <translation>Nimmt die letzte Palettenänderung zurück</translation>
    </message>
    <message>
        <source>Does the change taken back again</source>
        <translation>Stellt die zurückgenommene Änderung wieder her</translation>
    </message>
</context>
<context>
    <name>swatchcraft::MakeLegibleDialog</name>
    <message>
        <source>Make legible</source>
        <translation>Lesbar machen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Visions</source>
        <translation>Sehweisen</translation>
    </message>
    <message>
        <source>Pairs that count</source>
        <translation>Paare, die zählen</translation>
    </message>
    <message>
        <source>Entries that may change</source>
        <translation>Einträge, die sich ändern dürfen</translation>
    </message>
    <message>
        <source>When it cannot be done, the best partial result</source>
        <translation>Wenn es nicht möglich ist, das beste Teilergebnis</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Choose at least one vision.</source>
        <translation>Wählen Sie mindestens eine Sehweise.</translation>
    </message>
    <message>
        <source>Every counted pair passes already: nothing to change.</source>
        <translation>Jedes gezählte Paar besteht bereits: Es gibt nichts zu ändern.</translation>
    </message>
    <message>
        <source>Changing 1 entry makes every counted pair pass for every chosen vision.</source>
        <translation>Wenn 1 Eintrag geändert wird, besteht jedes gezählte Paar für jede gewählte Sehweise.</translation>
    </message>
    <message>
        <source>Changing %1 entries makes every counted pair pass for every chosen vision.</source>
        <translation>Wenn %1 Einträge geändert werden, besteht jedes gezählte Paar für jede gewählte Sehweise.</translation>
    </message>
    <message>
        <source>This cannot be done. The best partial result makes %1 of the %2 counted pairs pass for every chosen vision.</source>
        <translation>Das ist nicht möglich. Das beste Teilergebnis lässt %1 der %2 gezählten Paare für jede gewählte Sehweise bestehen.</translation>
    </message>
    <message>
        <source>This cannot be done; nothing would change.</source>
        <translation>Das ist nicht möglich; es würde sich nichts ändern.</translation>
    </message>
    <message>
        <source>AAA with the text on the menu, the text on the highlighted item and the highlight all counted can never pass: 7 × 3 = 21, the largest ratio there is. Choose the pairs that count, for example only the text on the menu and on the bar.</source>
        <translation>AAA kann nie bestehen, wenn der Text auf dem Menü, der Text auf dem hervorgehobenen Eintrag und die Hervorhebung alle gezählt werden: 7 × 3 = 21, das größte Verhältnis, das es gibt. Wählen Sie die Paare, die zählen, zum Beispiel nur den Text auf dem Menü und auf der Leiste.</translation>
    </message>
    <message>
        <source>%1 cannot pass while the others do: at best %2, %3 needed.</source>
        <translation>%1 kann nicht bestehen, solange die anderen bestehen: bestenfalls %2, %3 nötig.</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>%1 pass</source>
        <translation>%1 bestanden</translation>
    </message>
    <message>
        <source>%1 fail</source>
        <translation>%1 nicht bestanden</translation>
    </message>
    <message>
        <source>%1 (not counted)</source>
        <translation>%1 (nicht gezählt)</translation>
    </message>
    <message>
        <source>Entries the change makes</source>
        <translation>Einträge, die die Änderung setzt</translation>
    </message>
    <message>
        <source>Pairs after the change</source>
        <translation>Paare nach der Änderung</translation>
    </message>
</context>
<context>
    <name>swatchcraft::QtDialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>swatchcraft::ReadabilityWindow</name>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>The colour vision the table and the screen are seen with</source>
        <translation>Die Sehweise, mit der Tabelle und Bildschirm gezeigt werden</translation>
    </message>
    <message>
        <source>Contrast of the screen&apos;s entry pairs</source>
        <translation>Kontrast der Eintragspaare des Bildschirms</translation>
    </message>
    <message>
        <source>Choosing a row makes its foreground entry current on the grid</source>
        <translation>Eine gewählte Zeile macht ihren Vordergrund-Eintrag im Raster aktuell</translation>
    </message>
    <message>
        <source>Phone screen as this vision sees it</source>
        <translation>Der Telefonbildschirm, wie er mit dieser Sehweise erscheint</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Lesbarkeit</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Sehweise</translation>
    </message>
    <message>
        <source>Make legible…</source>
        <translation>Lesbar machen …</translation>
    </message>
    <message>
        <source>AAA asks 7:1 of text, AA 4.5:1; lines, arrows and the highlight need 3:1 and are rated AA at most, as WCAG 2.x sets non-text contrast at AA only. AAA for all seven pairs at once cannot be done: the text would need 7:1 on the menu and on the highlight while the highlight stands 3:1 from the menu, and 7 × 3 = 21 is the largest ratio there is.</source>
        <translation>AAA verlangt 7:1 für Text, AA 4,5:1; Linien, Pfeile und die Hervorhebung brauchen 3:1 und erreichen höchstens AA, da WCAG 2.x den Kontrast von Nicht-Text nur für AA festlegt. AAA für alle sieben Paare zugleich ist unmöglich: Der Text bräuchte 7:1 auf dem Menü und auf der Hervorhebung, während die Hervorhebung 3:1 vom Menü absteht, und 7 × 3 = 21 ist das größte Verhältnis, das es gibt.</translation>
    </message>
    <message>
        <source>A fixed background: its worse end, %1, counts</source>
        <translation>Ein fester Hintergrund: sein ungünstigeres Ende, %1, zählt</translation>
    </message>
</context>
<context>
    <name>swatchcraft::SettingsFile</name>
    <message>
        <source>another copy of Swatchcraft holds the settings file</source>
        <translation>eine andere Instanz von Swatchcraft hält die Einstellungsdatei</translation>
    </message>
    <message>
        <source>the lock file beside it could not be made</source>
        <translation>die Sperrdatei daneben ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>its text would not read back the same with this comment in it</source>
        <translation>mit diesem Kommentar ließe sich ihr Text nicht unverändert zurücklesen</translation>
    </message>
    <message>
        <source>another program changed it meanwhile; nothing was written</source>
        <translation>ein anderes Programm hat sie inzwischen geändert; es wurde nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>swatchcraft::ThemeFromPictureDialog</name>
    <message>
        <source>Theme from picture</source>
        <translation>Thema aus Bild</translation>
    </message>
    <message>
        <source>Themes from %1 for the role entries of the phone screen, each readable for every colour vision (AA). Pick one:</source>
        <translation>Themen aus %1 für die Rolleneinträge des Telefonbildschirms, jedes für jedes Sehweise lesbar (AA). Wählen Sie eines:</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Source colour %1</source>
        <translation>Ausgangsfarbe %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>light</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2: cannot pass</source>
        <translation>%1 %2: kann nicht bestehen</translation>
    </message>
    <message>
        <source>Source colour %1, %2</source>
        <translation>Ausgangsfarbe %1, %2</translation>
    </message>
    <message>
        <source>No colours of this kind make every pair of the phone screen pass</source>
        <translation>Keine Farben dieser Art lassen jedes Paar des Telefonbildschirms bestehen</translation>
    </message>
    <message>
        <source>The picture has one colour: the backgrounds take it, the text and marks the tones the level needs.</source>
        <translation>Das Bild hat eine Farbe: Die Hintergründe übernehmen sie, Text und Zeichen die Töne, die die Stufe braucht.</translation>
    </message>
    <message>
        <source>The picture has no colourful colour: the themes are made of its mean colour&apos;s tones.</source>
        <translation>Das Bild hat keine bunte Farbe: Die Themen bestehen aus Tönen seiner mittleren Farbe.</translation>
    </message>
    <message>
        <source>No theme from this picture makes every pair of the phone screen pass.</source>
        <translation>Kein Thema aus diesem Bild lässt jedes Paar des Telefonbildschirms bestehen.</translation>
    </message>
</context>
</TS>
