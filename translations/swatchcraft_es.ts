<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>RePág</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>AvPág</translation>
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
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>text on the menu</source>
        <translation>texto sobre el menú</translation>
    </message>
    <message>
        <source>text on the highlighted item</source>
        <translation>texto sobre el elemento resaltado</translation>
    </message>
    <message>
        <source>soft-key labels on the bar</source>
        <translation>etiquetas de las teclas programables en la barra</translation>
    </message>
    <message>
        <source>up arrow on the bar</source>
        <translation>flecha arriba en la barra</translation>
    </message>
    <message>
        <source>down arrow on the bar</source>
        <translation>flecha abajo en la barra</translation>
    </message>
    <message>
        <source>separator line on the menu</source>
        <translation>línea separadora sobre el menú</translation>
    </message>
    <message>
        <source>highlight on the menu</source>
        <translation>resaltado sobre el menú</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>soft-key bar</source>
        <translation>barra de teclas programables</translation>
    </message>
    <message>
        <source>up arrow</source>
        <translation>flecha arriba</translation>
    </message>
    <message>
        <source>separator line</source>
        <translation>línea separadora</translation>
    </message>
    <message>
        <source>down arrow</source>
        <translation>flecha abajo</translation>
    </message>
    <message>
        <source>highlight</source>
        <translation>resaltado</translation>
    </message>
    <message>
        <source>menu background</source>
        <translation>fondo del menú</translation>
    </message>
    <message>
        <source>JASC-PAL file</source>
        <translation>archivo JASC-PAL</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>paleta de GIMP</translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation>paleta RIFF</translation>
    </message>
    <message>
        <source>Adobe Color Table</source>
        <translation>tabla de color de Adobe</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange file</source>
        <translation>archivo Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Adobe Color Swatch file</source>
        <translation>archivo de muestras de color de Adobe</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>paleta de Paint.NET</translation>
    </message>
    <message>
        <source>hex list</source>
        <translation>lista hexadecimal</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>imagen PNG</translation>
    </message>
    <message>
        <source>a JASC-PAL file</source>
        <translation>archivo JASC-PAL</translation>
    </message>
    <message>
        <source>a GIMP palette</source>
        <translation>paleta de GIMP</translation>
    </message>
    <message>
        <source>a RIFF palette</source>
        <translation>paleta RIFF</translation>
    </message>
    <message>
        <source>an Adobe Color Table</source>
        <translation>tabla de color de Adobe</translation>
    </message>
    <message>
        <source>an Adobe Swatch Exchange file</source>
        <translation>archivo Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>an Adobe Color Swatch file</source>
        <translation>archivo de muestras de color de Adobe</translation>
    </message>
    <message>
        <source>a Paint.NET palette</source>
        <translation>paleta de Paint.NET</translation>
    </message>
    <message>
        <source>a hex list</source>
        <translation>lista hexadecimal</translation>
    </message>
    <message>
        <source>a PNG image</source>
        <translation>imagen PNG</translation>
    </message>
    <message>
        <source>its colour count is larger than the colours it holds</source>
        <translation>su número de colores es mayor que los colores que contiene</translation>
    </message>
    <message>
        <source>it does not begin with version 1 or 2</source>
        <translation>no empieza con la versión 1 o 2</translation>
    </message>
    <message>
        <source>it does not begin with ASEF</source>
        <translation>no empieza con ASEF</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>su cabecera está cortada</translation>
    </message>
    <message>
        <source>it announces %1 blocks, more than its %2 bytes can hold</source>
        <translation>anuncia %1 bloques, más de los que caben en sus %2 bytes</translation>
    </message>
    <message>
        <source>block %1 runs past the end of the file</source>
        <translation>el bloque %1 sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>colour block %1 is shorter than its contents</source>
        <translation>el bloque de color %1 es más corto que su contenido</translation>
    </message>
    <message>
        <source>the first line is not &quot;GIMP Palette&quot;</source>
        <translation>la primera línea no es «GIMP Palette»</translation>
    </message>
    <message>
        <source>line %1 is neither a colour (R G B [name]) nor a comment</source>
        <translation>la línea %1 no es ni un color (R G B [nombre]) ni un comentario</translation>
    </message>
    <message>
        <source>line %1 is not %2</source>
        <translation>la línea %1 no es %2</translation>
    </message>
    <message>
        <source>a ; comment or an AARRGGBB colour</source>
        <translation>un comentario ; o un color AARRGGBB</translation>
    </message>
    <message>
        <source>a colour (RRGGBB, #RRGGBB, RGB or #RGB)</source>
        <translation>un color (RRGGBB, #RRGGBB, RGB o #RGB)</translation>
    </message>
    <message>
        <source>the indexed image has no PLTE chunk</source>
        <translation>la imagen indexada no tiene fragmento PLTE</translation>
    </message>
    <message>
        <source>its PLTE chunk is not a whole number of colours up to 256</source>
        <translation>su fragmento PLTE no es un número entero de colores hasta 256</translation>
    </message>
    <message>
        <source>it is an interlaced image that is not indexed; only indexed images are read interlaced</source>
        <translation>es una imagen entrelazada no indexada; solo se leen entrelazadas las imágenes indexadas</translation>
    </message>
    <message>
        <source>its rows are %1 bytes wide, far more than a file of its size holds</source>
        <translation>sus filas miden %1 bytes, mucho más de lo que contiene un archivo de su tamaño</translation>
    </message>
    <message>
        <source>its image data ends before row %1 of %2</source>
        <translation>sus datos de imagen terminan antes de la fila %1 de %2</translation>
    </message>
    <message>
        <source>row %1 has an unknown filter type</source>
        <translation>la fila %1 tiene un tipo de filtro desconocido</translation>
    </message>
    <message>
        <source>its image data is larger than 256 MiB</source>
        <translation>sus datos de imagen superan los 256 MiB</translation>
    </message>
    <message>
        <source>its IHDR chunk is not a valid image header</source>
        <translation>su fragmento IHDR no es una cabecera de imagen válida</translation>
    </message>
    <message>
        <source>it does not begin with the PNG signature</source>
        <translation>no empieza con la firma PNG</translation>
    </message>
    <message>
        <source>chunk %1 (at byte %2) runs past the end of the file</source>
        <translation>el fragmento %1 (en el byte %2) sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>chunk %1 (%2) fails its CRC check</source>
        <translation>el fragmento %1 (%2) no supera la comprobación CRC</translation>
    </message>
    <message>
        <source>its first chunk is not IHDR</source>
        <translation>su primer fragmento no es IHDR</translation>
    </message>
    <message>
        <source>it does not begin with RIFF....PAL</source>
        <translation>no empieza con RIFF....PAL</translation>
    </message>
    <message>
        <source>it has no &quot;data&quot; chunk</source>
        <translation>no tiene fragmento «data»</translation>
    </message>
    <message>
        <source>the &quot;data&quot; chunk is shorter than its header</source>
        <translation>el fragmento «data» es más corto que su cabecera</translation>
    </message>
    <message>
        <source>the &quot;data&quot; chunk announces %1 colours but holds %2</source>
        <translation>el fragmento «data» anuncia %1 colores pero contiene %2</translation>
    </message>
    <message>
        <source>it changed while it was being read</source>
        <translation>cambió mientras se leía</translation>
    </message>
    <message>
        <source>it is not a regular file but %1</source>
        <translation>no es un archivo normal sino %1</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>of another kind</source>
        <translation>de otro tipo</translation>
    </message>
    <message>
        <source>the name cannot be represented on this system</source>
        <translation>el nombre no se puede representar en este sistema</translation>
    </message>
    <message>
        <source>the file is 2 GiB or larger; palette files must be smaller</source>
        <translation>el archivo ocupa 2 GiB o más; los archivos de paleta deben ser más pequeños</translation>
    </message>
    <message>
        <source>the new file could not be given the old file&apos;s permissions: %1</source>
        <translation>no se pudieron dar al archivo nuevo los permisos del antiguo: %1</translation>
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
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>cannot read file %1: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>cannot write file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>cannot create file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is 64 MiB or larger, more than any palette file holds.</source>
        <translation>No se puede leer %1: el archivo ocupa 64 MiB o más, más de lo que contiene cualquier archivo de paleta.</translation>
    </message>
    <message>
        <source>Cannot read %1 as %2: %3.</source>
        <translation>No se puede leer %1 como %2: %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: its content is none of the palette formats read here (%2)%3.</source>
        <translation>No se puede leer %1: su contenido no es ninguno de los formatos de paleta que se leen aquí (%2)%3.</translation>
    </message>
    <message>
        <source>, and read as %1 by its extension, %2</source>
        <translation>, y leído como %1 por su extensión: %2</translation>
    </message>
    <message>
        <source>JASC-PAL files</source>
        <translation>Archivos JASC-PAL</translation>
    </message>
    <message>
        <source>GIMP palettes</source>
        <translation>Paletas de GIMP</translation>
    </message>
    <message>
        <source>RIFF palettes</source>
        <translation>Paletas RIFF</translation>
    </message>
    <message>
        <source>Adobe Color Tables</source>
        <translation>Tablas de color de Adobe</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange files</source>
        <translation>Archivos Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Adobe Color Swatches</source>
        <translation>Muestras de color de Adobe</translation>
    </message>
    <message>
        <source>Paint.NET palettes</source>
        <translation>Paletas de Paint.NET</translation>
    </message>
    <message>
        <source>Hex lists</source>
        <translation>Listas hexadecimales</translation>
    </message>
    <message>
        <source>PNG palette strips</source>
        <translation>Tiras de paleta PNG</translation>
    </message>
    <message>
        <source>changed since it was read; nothing was written</source>
        <translation>cambió desde que se leyó; no se escribió nada</translation>
    </message>
    <message>
        <source>changed while it was being patched; nothing was written</source>
        <translation>cambió mientras se escribían las paletas; no se escribió nada</translation>
    </message>
    <message>
        <source>it holds no colours</source>
        <translation>no contiene ningún color</translation>
    </message>
    <message>
        <source>its chunk at byte %1 claims %2 bytes, more than the %3 left in the file</source>
        <translation>su fragmento en el byte %1 declara %2 bytes, más que los %3 que quedan en el archivo</translation>
    </message>
    <message>
        <source>%1 holds no colours (read as %2).</source>
        <translation>%1 no contiene ningún color (leído como %2).</translation>
    </message>
    <message>
        <source>%1 holds no colours (read as %2; its 1 colour is in a colour space without a conversion).</source>
        <translation>%1 no contiene ningún color (leído como %2; su único color está en un espacio de color sin conversión).</translation>
    </message>
    <message>
        <source>%1 holds no colours (read as %2; its %3 colours are in colour spaces without a conversion).</source>
        <translation>%1 no contiene ningún color (leído como %2; sus %3 colores están en espacios de color sin conversión).</translation>
    </message>
    <message>
        <source>it has no opaque pixel (every pixel&apos;s alpha is below %1)</source>
        <translation>no tiene ningún píxel opaco (el alfa de cada píxel es menor que %1)</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>cannot take colours from picture %1: %2</source>
        <translation>No se pueden tomar colores de la imagen %1: %2</translation>
    </message>
    <message>
        <source>cannot use %1 as a screen picture: %2</source>
        <translation>no se puede usar %1 como imagen de pantalla: %2</translation>
    </message>
    <message>
        <source>it is not a PNG, BMP or GIF picture</source>
        <translation>no es una imagen PNG, BMP o GIF</translation>
    </message>
    <message>
        <source>it has no colour table (a truecolour picture). A screen picture is indexed: each pixel&apos;s value is the palette entry it shows. Save it as an indexed PNG, BMP or GIF of at most 256 colours (in GIMP: Image &gt; Mode &gt; Indexed; with ImageMagick: convert PICTURE -type Palette SCREEN.png)</source>
        <translation>no tiene tabla de colores (una imagen de color verdadero). Una imagen de pantalla es indexada: el valor de cada píxel es la entrada de la paleta que muestra. Guárdela como PNG, BMP o GIF indexado de 256 colores como mucho (en GIMP: Imagen &gt; Modo &gt; Indexado; con ImageMagick: convert IMAGEN -type Palette PANTALLA.png)</translation>
    </message>
    <message>
        <source>its colour table has %1 colours; a screen picture has at most 256</source>
        <translation>su tabla de colores tiene %1 colores; una imagen de pantalla tiene 256 como mucho</translation>
    </message>
    <message>
        <source>pixel (%1, %2) has the value %3, past the end of its colour table of %4 colours</source>
        <translation>el píxel (%1, %2) tiene el valor %3, más allá del final de su tabla de %4 colores</translation>
    </message>
    <message>
        <source>its colour table holds the same colour at %1 and %2, so the value of a pixel of that colour cannot be told; save it as an indexed PNG</source>
        <translation>su tabla de colores contiene el mismo color en %1 y %2, así que no se puede saber el valor de un píxel de ese color; guárdela como PNG indexado</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>%1 on %2 %3</source>
        <translation>%1 sobre %2 – %3</translation>
    </message>
    <message>
        <source>%1, screen %2</source>
        <translation>%1, pantalla %2</translation>
    </message>
    <message>
        <source>the title gradient</source>
        <translation>el degradado del título</translation>
    </message>
    <message>
        <source>it is not a picture in a format that is read (%1)</source>
        <translation>no es una imagen en un formato que se lea (%1)</translation>
    </message>
    <message>
        <source>is a drawing (%1), not a picture: export it as PNG first</source>
        <translation>es un dibujo (%1), no una imagen: expórtelo primero como PNG</translation>
    </message>
    <message>
        <source>is an icon set (%1), not a picture: export it as PNG first</source>
        <translation>es un conjunto de iconos (%1), no una imagen: expórtelo primero como PNG</translation>
    </message>
    <message>
        <source>is an animation (%1), not a picture: export it as PNG first</source>
        <translation>es una animación (%1), no una imagen: expórtela primero como PNG</translation>
    </message>
    <message>
        <source>is program text (%1), not a picture: export it as PNG first</source>
        <translation>es texto de programa (%1), no una imagen: expórtelo primero como PNG</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, more than the %3 million a picture may have</source>
        <translation>tiene %1 × %2 píxeles, más que los %3 millones que puede tener una imagen</translation>
    </message>
    <message>
        <source>its %1 x %2 pixels of %3 bits take %4 MiB decoded, more than the %5 MiB a picture may take</source>
        <translation>sus %1 × %2 píxeles de %3 bits ocupan %4 MiB decodificados, más que los %5 MiB que puede ocupar una imagen</translation>
    </message>
    <message>
        <source>its pixels take more than the %1 MiB a picture may take decoded</source>
        <translation>sus píxeles ocupan más que los %1 MiB que puede ocupar una imagen decodificada</translation>
    </message>
    <message>
        <source>its %1 data cannot be decoded (%2)</source>
        <translation>sus datos %1 no se pueden decodificar (%2)</translation>
    </message>
    <message>
        <source>there is not enough memory for its %1 x %2 pixels</source>
        <translation>no hay memoria suficiente para sus %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>it ends before its last pixel (its %1 data stops early)</source>
        <translation>termina antes de su último píxel (sus datos %1 se acaban antes de tiempo)</translation>
    </message>
    <message>
        <source>it leaves pixels out (its %1 data skips some)</source>
        <translation>omite píxeles (sus datos %1 se saltan algunos)</translation>
    </message>
    <message>
        <source>its %1 data is damaged</source>
        <translation>sus datos %1 están dañados</translation>
    </message>
    <message>
        <source>its %1 data holds no image</source>
        <translation>sus datos %1 no contienen ninguna imagen</translation>
    </message>
    <message>
        <source>its %1 data is compressed in a way that is not read</source>
        <translation>sus datos %1 están comprimidos de una forma que no se lee</translation>
    </message>
    <message>
        <source>it has more than %1 scans, which no photograph needs (a progressive JPEG has about 10)</source>
        <translation>tiene más de %1 pasadas, que ninguna foto necesita (un JPEG progresivo tiene unas 10)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>swatchcraft::EntryTexts</name>
    <message>
        <source>%1, %2, seen as #%3</source>
        <translation>%1, %2, visto como #%3</translation>
    </message>
    <message>
        <source>%1, seen as #%2</source>
        <translation>%1, visto como #%2</translation>
    </message>
</context>
<context>
    <name>swatchcraft::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Every command and its keys</source>
        <translation>Todas las órdenes y sus teclas</translation>
    </message>
    <message>
        <source>On the grid, the arrows, Home, End, Page Up and Page Down move the current swatch;
with Shift they extend the selection. Tab and Shift+Tab go through the grid, the comment box,
the colour button, the slot buttons (the arrows move between them), the tool buttons
and the screen chooser with its buttons.</source>
        <translation>En la cuadrícula, las flechas, Inicio, Fin, Re Pág y Av Pág mueven la muestra actual;
con Mayús amplían la selección. Tab y Mayús+Tab recorren la cuadrícula, el cuadro de comentario,
el botón de color, los botones de ranura (las flechas pasan de uno a otro), los botones de herramientas
y el selector de pantalla con sus botones.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>grid</source>
        <translation>cuadrícula</translation>
    </message>
    <message>
        <source>anywhere</source>
        <translation>en todas partes</translation>
    </message>
</context>
<context>
    <name>swatchcraft::MainWindow</name>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Patch palette dll</source>
        <translation>Escribir las paletas en la DLL</translation>
    </message>
    <message>
        <source>Save as palette file</source>
        <translation>Guardar como archivo de paleta</translation>
    </message>
    <message>
        <source>Gradient for colors</source>
        <translation>Degradado de colores</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Readability…</source>
        <translation>Legibilidad…</translation>
    </message>
    <message>
        <source>Opens a palette DLL or a palette file (Ctrl+O)</source>
        <translation>Abre una DLL de paletas o un archivo de paleta (Ctrl+O)</translation>
    </message>
    <message>
        <source>Writes the palettes into a palette DLL (Ctrl+S)</source>
        <translation>Escribe las paletas en una DLL de paletas (Ctrl+S)</translation>
    </message>
    <message>
        <source>Saves the active slot as a palette file (Ctrl+Shift+S)</source>
        <translation>Guarda la ranura activa como archivo de paleta (Ctrl+Mayús+S)</translation>
    </message>
    <message>
        <source>Blends the selection from its first to its last colour (Ctrl+G on the grid)</source>
        <translation>Rellena la selección con un degradado de su primer a su último color (Ctrl+G en la cuadrícula)</translation>
    </message>
    <message>
        <source>Copies the selected colours (Ctrl+C on the grid)</source>
        <translation>Copia los colores seleccionados (Ctrl+C en la cuadrícula)</translation>
    </message>
    <message>
        <source>Pastes the copied colours into the selection (Ctrl+V on the grid)</source>
        <translation>Pega los colores copiados en la selección (Ctrl+V en la cuadrícula)</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ranura %1</translation>
    </message>
    <message>
        <source>Shows palette slot %1 (Ctrl+F%1)</source>
        <translation>Muestra la ranura de paleta %1 (Ctrl+F%1)</translation>
    </message>
    <message>
        <source>Change colour</source>
        <translation>Cambiar el color</translation>
    </message>
    <message>
        <source>Opens the colour dialog for the current entry (Enter or F2 on the grid)</source>
        <translation>Abre el diálogo de color para la entrada actual (Intro o F2 en la cuadrícula)</translation>
    </message>
    <message>
        <source>Phone-screen preview</source>
        <translation>Vista previa de la pantalla del teléfono</translation>
    </message>
    <message>
        <source>The phone screen in the active slot&apos;s colours</source>
        <translation>La pantalla del teléfono con los colores de la ranura activa</translation>
    </message>
    <message>
        <source>Click to change the colour</source>
        <translation>Haga clic para cambiar el color</translation>
    </message>
    <message>
        <source>Stored as it is typed</source>
        <translation>Se guarda mientras se escribe</translation>
    </message>
    <message>
        <source>16 by 16 palette entries. Arrow keys move, Shift with arrows selects, Enter changes the colour, the menu key opens the commands</source>
        <translation>16 × 16 entradas de paleta. Las flechas mueven, Mayús con las flechas selecciona, Intro cambia el color, la tecla de menú abre las órdenes</translation>
    </message>
    <message>
        <source>Palette of slot %1</source>
        <translation>Paleta de la ranura %1</translation>
    </message>
    <message>
        <source>Colour of entry %1: #%2</source>
        <translation>Color de la entrada %1: #%2</translation>
    </message>
    <message>
        <source>Comment for entry %1</source>
        <translation>Comentario de la entrada %1</translation>
    </message>
    <message>
        <source>Index %1, #%2</source>
        <translation>Índice %1, #%2</translation>
    </message>
    <message>
        <source>%1, comment: %2</source>
        <translation>%1, comentario: %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, seleccionado</translation>
    </message>
    <message>
        <source>Gradient in OKLab</source>
        <translation>Degradado en OKLab</translation>
    </message>
    <message>
        <source>Gradient by hue</source>
        <translation>Degradado por tono</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Copiar como texto</translation>
    </message>
    <message>
        <source>Paste colours from text</source>
        <translation>Pegar colores desde texto</translation>
    </message>
    <message>
        <source>Cannot open the clipboard: the copied colours did not reach it.</source>
        <translation>No se puede abrir el portapapeles: los colores copiados no llegaron a él.</translation>
    </message>
    <message>
        <source>No colours found in the clipboard text</source>
        <translation>No se encontraron colores en el texto del portapapeles</translation>
    </message>
    <message>
        <source>Paste colours</source>
        <translation>Pegar colores</translation>
    </message>
    <message>
        <source>Read 1 colour from %1 into slot %2</source>
        <translation>1 color leído de %1 en la ranura %2</translation>
    </message>
    <message>
        <source>Read %1 colours from %2 into slot %3</source>
        <translation>%1 colores leídos de %2 en la ranura %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Read 1 palette from %1</source>
        <translation>1 paleta leída de %1</translation>
    </message>
    <message>
        <source>Read %1 palettes from %2</source>
        <translation>%1 paletas leídas de %2</translation>
    </message>
    <message>
        <source>No palettes found in %1</source>
        <translation>No se encontraron paletas en %1</translation>
    </message>
    <message>
        <source>Patched 1 palette into %1</source>
        <translation>1 paleta escrita en %1</translation>
    </message>
    <message>
        <source>Patched %1 palettes into %2</source>
        <translation>%1 paletas escritas en %2</translation>
    </message>
    <message>
        <source>Saved slot %1 to %2</source>
        <translation>Ranura %1 guardada en %2</translation>
    </message>
    <message>
        <source>Index %1 (%2), #%3%4%5</source>
        <translation>Índice %1 (%2), #%3%4%5</translation>
    </message>
    <message>
        <source>Dll palette files (*.dll);;All files (*)</source>
        <translation>DLL de paletas (*.dll);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Wrong file size! Try find palette?</source>
        <translation>¡Tamaño de archivo incorrecto! ¿Buscar las paletas?</translation>
    </message>
    <message>
        <source>Not found!</source>
        <translation>¡No encontrado!</translation>
    </message>
    <message>
        <source>Palettes were changed and not patched or saved. Close and lose the changes?</source>
        <translation>Se cambiaron paletas que no se escribieron en una DLL ni se guardaron. ¿Cerrar y perder los cambios?</translation>
    </message>
    <message>
        <source>Open palette DLL</source>
        <translation>Abrir DLL de paletas</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>The file holds more than 256 colours: the first 256 were read.</source>
        <translation>El archivo contiene más de 256 colores: se leyeron los 256 primeros.</translation>
    </message>
    <message>
        <source>The file holds %1 colours: the first 256 were read.</source>
        <translation>El archivo contiene %1 colores: se leyeron los 256 primeros.</translation>
    </message>
    <message>
        <source>%1 colours in colour spaces Swatchcraft cannot convert were left out.</source>
        <translation>Se omitieron %1 colores en espacios de color que Swatchcraft no puede convertir.</translation>
    </message>
    <message>
        <source>All palette files (%1)</source>
        <translation>Todos los archivos de paleta (%1)</translation>
    </message>
    <message>
        <source>Dll palette files (*.dll)</source>
        <translation>DLL de paletas (*.dll)</translation>
    </message>
    <message>
        <source>Pal files (*.pal)</source>
        <translation>Archivos Pal (*.pal)</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Archivos de paleta (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open palette file</source>
        <translation>Abrir archivo de paleta</translation>
    </message>
    <message>
        <source>Change colour (Enter or F2 on the grid)</source>
        <translation>Cambiar el color (Intro o F2 en la cuadrícula)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>The selection: its run of entries and how many they are</source>
        <translation>La selección: su serie de entradas y cuántas son</translation>
    </message>
    <message>
        <source>%1 · 1 colour</source>
        <translation>%1 · 1 color</translation>
    </message>
    <message>
        <source>%1 · %2 colours</source>
        <translation>%1 · %2 colores</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>la ranura %1</translation>
    </message>
    <message>
        <source>slots %1–%2</source>
        <translation>las ranuras %1–%2</translation>
    </message>
    <message>
        <source>Patched %1 of %2 palettes into %3: %4 not found in the file</source>
        <translation>%1 de %2 paletas escritas en %3: el archivo no contiene %4</translation>
    </message>
    <message>
        <source>Slot %1 has changes that are not patched into %2. Close anyway?</source>
        <translation>La ranura %1 tiene cambios que no se han escrito en %2. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Slots %1 have changes that are not patched into %2. Close anyway?</source>
        <translation>Las ranuras %1 tienen cambios que no se han escrito en %2. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>las ranuras %1 a %2</translation>
    </message>
    <message>
        <source>Slot %1 no longer starts with the palette signature (entries 00 and 01): after this patch, %2 of %3 cannot be found again. Patch anyway?</source>
        <translation>La ranura %1 ya no empieza con la firma de paleta (entradas 00 y 01): tras esta escritura, en %3 ya no habrá forma de encontrar %2. ¿Escribir de todos modos?</translation>
    </message>
    <message>
        <source>the file is 64 MiB or larger</source>
        <translation>el archivo ocupa 64 MiB o más</translation>
    </message>
    <message>
        <source>it holds no palette in a format read here</source>
        <translation>no contiene ninguna paleta en un formato que se lea aquí</translation>
    </message>
    <message>
        <source>%1 (%2 on the grid)</source>
        <translation>%1 (%2 en la cuadrícula)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Grid menu</source>
        <translation>Menú de la cuadrícula</translation>
    </message>
    <message>
        <source>The grid&apos;s menu (also the Menu key)</source>
        <translation>El menú de la cuadrícula (también la tecla de menú)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Imágenes (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Palette from picture…</source>
        <translation>Paleta a partir de una imagen…</translation>
    </message>
    <message>
        <source>Palette from picture</source>
        <translation>Paleta a partir de una imagen</translation>
    </message>
    <message>
        <source>Took 1 colour from %1</source>
        <translation>1 color tomado de %1</translation>
    </message>
    <message>
        <source>Took %1 colours from %2</source>
        <translation>%1 colores tomados de %2</translation>
    </message>
    <message>
        <source>%1 (it has only 1 distinct colour)</source>
        <translation>%1 (solo tiene 1 color)</translation>
    </message>
    <message>
        <source>%1 (it has only %2 distinct colours)</source>
        <translation>%1 (solo tiene %2 colores distintos)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Nothing patched</source>
        <translation>No se ha escrito ninguna paleta</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, not the %3 bytes of the usual layout. Yes searches the file for palettes; No reads nothing.</source>
        <translation>%1 tiene %2 bytes, no los %3 bytes de la disposición habitual. Sí busca paletas en el archivo; No no lee nada.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pasted 1 colour into %1</source>
        <translation>1 color pegado en %1</translation>
    </message>
    <message>
        <source>Pasted %1 colours into %2–%3</source>
        <translation>%1 colores pegados en %2–%3</translation>
    </message>
    <message>
        <source>%1 (from the clipboard)</source>
        <translation>%1 (del portapapeles)</translation>
    </message>
    <message>
        <source>%1 (from the clipboard&apos;s text)</source>
        <translation>%1 (del texto del portapapeles)</translation>
    </message>
    <message>
        <source>%1 (this window&apos;s copy)</source>
        <translation>%1 (copia de esta ventana)</translation>
    </message>
    <message>
        <source>%1 (this window&apos;s copy). The clipboard holds other colours: %2 pastes them.</source>
        <translation>%1 (copia de esta ventana). El portapapeles contiene otros colores: %2 los pega.</translation>
    </message>
    <message>
        <source>Keep entries 00 and 01: they are the palette signature that finds slot %1 in %2 when it is patched</source>
        <translation>Conservar las entradas 00 y 01: son la firma de paleta que permite encontrar la ranura %1 en %2 al escribirla</translation>
    </message>
    <message>
        <source>Keep entries 00 and 01 (the palette signature)</source>
        <translation>Conservar las entradas 00 y 01 (la firma de paleta)</translation>
    </message>
    <message>
        <source>%1 into %2–%3, keeping the palette signature in 00 and 01</source>
        <translation>%1 en %2–%3; se conserva la firma de paleta en 00 y 01</translation>
    </message>
    <message>
        <source>Screens…</source>
        <translation>Pantallas…</translation>
    </message>
    <message>
        <source>Add a screen picture of your own, an indexed PNG, BMP or GIF</source>
        <translation>Añadir una imagen de pantalla propia, un PNG, BMP o GIF indexado</translation>
    </message>
    <message>
        <source>Remove screen</source>
        <translation>Quitar pantalla</translation>
    </message>
    <message>
        <source>Remove the screen picture shown</source>
        <translation>Quitar la imagen de pantalla mostrada</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Save the preview as a PNG picture</source>
        <translation>Guardar la vista previa como imagen PNG</translation>
    </message>
    <message>
        <source>Screen shown</source>
        <translation>Pantalla mostrada</translation>
    </message>
    <message>
        <source>The screen picture the preview shows in the active slot&apos;s colours</source>
        <translation>La imagen de pantalla que la vista previa muestra con los colores de la ranura activa</translation>
    </message>
    <message>
        <source>Screen pictures left out, as they cannot be read: %1</source>
        <translation>Imágenes de pantalla omitidas porque no se pueden leer: %1</translation>
    </message>
    <message>
        <source>Built-in phone screen</source>
        <translation>Pantalla de teléfono integrada</translation>
    </message>
    <message>
        <source>Screen pictures (*.png *.bmp *.gif);;All files (*)</source>
        <translation>Imágenes de pantalla (*.png *.bmp *.gif);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add a screen picture</source>
        <translation>Añadir imagen de pantalla</translation>
    </message>
    <message>
        <source>Added screen %1; pairs it draws: %2</source>
        <translation>Pantalla %1 añadida; pares que dibuja: %2</translation>
    </message>
    <message>
        <source>The built-in phone screen stays; only your own screens can be removed</source>
        <translation>La pantalla de teléfono integrada se queda; solo se pueden quitar las pantallas propias</translation>
    </message>
    <message>
        <source>Removed screen %1</source>
        <translation>Pantalla %1 quitada</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Saved the picture to %1</source>
        <translation>Imagen guardada en %1</translation>
    </message>
    <message>
        <source>Theme from picture…</source>
        <translation>Tema a partir de imagen…</translation>
    </message>
    <message>
        <source>Theme from picture</source>
        <translation>Tema a partir de imagen</translation>
    </message>
    <message>
        <source>Takes back the last palette change</source>
        <translation>Deshace el último cambio de paleta</translation>
    </message>
    <message>
        <source>Does the change taken back again</source>
        <translation>Rehace el cambio deshecho</translation>
    </message>
</context>
<context>
    <name>swatchcraft::MakeLegibleDialog</name>
    <message>
        <source>Make legible</source>
        <translation>Hacer legible</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Visions</source>
        <translation>Visiones</translation>
    </message>
    <message>
        <source>Pairs that count</source>
        <translation>Pares que cuentan</translation>
    </message>
    <message>
        <source>Entries that may change</source>
        <translation>Entradas que pueden cambiar</translation>
    </message>
    <message>
        <source>When it cannot be done, the best partial result</source>
        <translation>Si no es posible, el mejor resultado parcial</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Choose at least one vision.</source>
        <translation>Elija al menos una visión.</translation>
    </message>
    <message>
        <source>Every counted pair passes already: nothing to change.</source>
        <translation>Cada par contado ya cumple: no hay nada que cambiar.</translation>
    </message>
    <message>
        <source>Changing 1 entry makes every counted pair pass for every chosen vision.</source>
        <translation>Cambiar 1 entrada hace que cada par contado cumpla para cada visión elegida.</translation>
    </message>
    <message>
        <source>Changing %1 entries makes every counted pair pass for every chosen vision.</source>
        <translation>Cambiar %1 entradas hace que cada par contado cumpla para cada visión elegida.</translation>
    </message>
    <message>
        <source>This cannot be done. The best partial result makes %1 of the %2 counted pairs pass for every chosen vision.</source>
        <translation>No es posible. El mejor resultado parcial hace que %1 de los %2 pares contados cumplan para cada visión elegida.</translation>
    </message>
    <message>
        <source>This cannot be done; nothing would change.</source>
        <translation>No es posible; no cambiaría nada.</translation>
    </message>
    <message>
        <source>AAA with the text on the menu, the text on the highlighted item and the highlight all counted can never pass: 7 × 3 = 21, the largest ratio there is. Choose the pairs that count, for example only the text on the menu and on the bar.</source>
        <translation>AAA nunca puede cumplirse si cuentan a la vez el texto sobre el menú, el texto sobre el elemento resaltado y el resaltado: 7 × 3 = 21, la mayor relación que existe. Elija los pares que cuentan, por ejemplo solo el texto sobre el menú y sobre la barra.</translation>
    </message>
    <message>
        <source>%1 cannot pass while the others do: at best %2, %3 needed.</source>
        <translation>%1 no puede cumplir mientras los demás cumplen: como mucho %2, se necesita %3.</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>%1 pass</source>
        <translation>%1 cumple</translation>
    </message>
    <message>
        <source>%1 fail</source>
        <translation>%1 no cumple</translation>
    </message>
    <message>
        <source>%1 (not counted)</source>
        <translation>%1 (no cuenta)</translation>
    </message>
    <message>
        <source>Entries the change makes</source>
        <translation>Entradas que cambia la modificación</translation>
    </message>
    <message>
        <source>Pairs after the change</source>
        <translation>Pares después del cambio</translation>
    </message>
</context>
<context>
    <name>swatchcraft::QtDialogs</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>swatchcraft::ReadabilityWindow</name>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>The colour vision the table and the screen are seen with</source>
        <translation>La visión del color con la que se muestran la tabla y la pantalla</translation>
    </message>
    <message>
        <source>Contrast of the screen&apos;s entry pairs</source>
        <translation>Contraste de los pares de entradas de la pantalla</translation>
    </message>
    <message>
        <source>Choosing a row makes its foreground entry current on the grid</source>
        <translation>Elegir una fila hace actual su entrada de primer plano en la cuadrícula</translation>
    </message>
    <message>
        <source>Phone screen as this vision sees it</source>
        <translation>La pantalla del teléfono tal como la ve esta visión</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Legibilidad</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Visión</translation>
    </message>
    <message>
        <source>Make legible…</source>
        <translation>Hacer legible…</translation>
    </message>
    <message>
        <source>AAA asks 7:1 of text, AA 4.5:1; lines, arrows and the highlight need 3:1 and are rated AA at most, as WCAG 2.x sets non-text contrast at AA only. AAA for all seven pairs at once cannot be done: the text would need 7:1 on the menu and on the highlight while the highlight stands 3:1 from the menu, and 7 × 3 = 21 is the largest ratio there is.</source>
        <translation>AAA exige 7:1 para el texto y AA 4,5:1; las líneas, las flechas y el resaltado necesitan 3:1 y se califican como mucho AA, ya que WCAG 2.x solo fija el contraste de lo que no es texto en AA. AAA para los siete pares a la vez es imposible: el texto necesitaría 7:1 sobre el menú y sobre el resaltado mientras el resaltado está a 3:1 del menú, y 7 × 3 = 21 es la mayor relación que existe.</translation>
    </message>
    <message>
        <source>A fixed background: its worse end, %1, counts</source>
        <translation>Un fondo fijo: cuenta su extremo menos favorable, %1</translation>
    </message>
</context>
<context>
    <name>swatchcraft::SettingsFile</name>
    <message>
        <source>another copy of Swatchcraft holds the settings file</source>
        <translation>otra instancia de Swatchcraft tiene el archivo de configuración</translation>
    </message>
    <message>
        <source>the lock file beside it could not be made</source>
        <translation>no se pudo crear el archivo de bloqueo junto a él</translation>
    </message>
    <message>
        <source>its text would not read back the same with this comment in it</source>
        <translation>con este comentario su texto no se volvería a leer igual</translation>
    </message>
    <message>
        <source>another program changed it meanwhile; nothing was written</source>
        <translation>otro programa lo cambió mientras tanto; no se escribió nada</translation>
    </message>
</context>
<context>
    <name>swatchcraft::ThemeFromPictureDialog</name>
    <message>
        <source>Theme from picture</source>
        <translation>Tema a partir de imagen</translation>
    </message>
    <message>
        <source>Themes from %1 for the role entries of the phone screen, each readable for every colour vision (AA). Pick one:</source>
        <translation>Temas a partir de %1 para las entradas de rol de la pantalla del teléfono, cada uno legible para toda visión del color (AA). Elija uno:</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Source colour %1</source>
        <translation>Color de origen %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>light</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2: cannot pass</source>
        <translation>%1 %2: no puede aprobar</translation>
    </message>
    <message>
        <source>Source colour %1, %2</source>
        <translation>Color de origen %1, %2</translation>
    </message>
    <message>
        <source>No colours of this kind make every pair of the phone screen pass</source>
        <translation>Ningún color de este tipo hace aprobar cada par de la pantalla del teléfono</translation>
    </message>
    <message>
        <source>The picture has one colour: the backgrounds take it, the text and marks the tones the level needs.</source>
        <translation>La imagen tiene un solo color: los fondos lo toman, el texto y las marcas los tonos que el nivel necesita.</translation>
    </message>
    <message>
        <source>The picture has no colourful colour: the themes are made of its mean colour&apos;s tones.</source>
        <translation>La imagen no tiene ningún color vivo: los temas se hacen con tonos de su color medio.</translation>
    </message>
    <message>
        <source>No theme from this picture makes every pair of the phone screen pass.</source>
        <translation>Ningún tema a partir de esta imagen hace aprobar cada par de la pantalla del teléfono.</translation>
    </message>
</context>
</TS>
