<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Page suiv.</translation>
    </message>
</context>
<context>
    <name>swatchcraft::CoreText</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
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
        <translation>texte sur le menu</translation>
    </message>
    <message>
        <source>text on the highlighted item</source>
        <translation>texte sur l’élément en surbrillance</translation>
    </message>
    <message>
        <source>soft-key labels on the bar</source>
        <translation>libellés des touches programmables sur la barre</translation>
    </message>
    <message>
        <source>up arrow on the bar</source>
        <translation>flèche vers le haut sur la barre</translation>
    </message>
    <message>
        <source>down arrow on the bar</source>
        <translation>flèche vers le bas sur la barre</translation>
    </message>
    <message>
        <source>separator line on the menu</source>
        <translation>ligne de séparation sur le menu</translation>
    </message>
    <message>
        <source>highlight on the menu</source>
        <translation>surbrillance sur le menu</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>soft-key bar</source>
        <translation>barre des touches programmables</translation>
    </message>
    <message>
        <source>up arrow</source>
        <translation>flèche vers le haut</translation>
    </message>
    <message>
        <source>separator line</source>
        <translation>ligne de séparation</translation>
    </message>
    <message>
        <source>down arrow</source>
        <translation>flèche vers le bas</translation>
    </message>
    <message>
        <source>highlight</source>
        <translation>surbrillance</translation>
    </message>
    <message>
        <source>menu background</source>
        <translation>fond du menu</translation>
    </message>
    <message>
        <source>JASC-PAL file</source>
        <translation>fichier JASC-PAL</translation>
    </message>
    <message>
        <source>GIMP palette</source>
        <translation>palette GIMP</translation>
    </message>
    <message>
        <source>RIFF palette</source>
        <translation>palette RIFF</translation>
    </message>
    <message>
        <source>Adobe Color Table</source>
        <translation>table de couleurs Adobe</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange file</source>
        <translation>fichier Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Adobe Color Swatch file</source>
        <translation>fichier de nuancier Adobe</translation>
    </message>
    <message>
        <source>Paint.NET palette</source>
        <translation>palette Paint.NET</translation>
    </message>
    <message>
        <source>hex list</source>
        <translation>liste hexadécimale</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>image PNG</translation>
    </message>
    <message>
        <source>a JASC-PAL file</source>
        <translation>fichier JASC-PAL</translation>
    </message>
    <message>
        <source>a GIMP palette</source>
        <translation>palette GIMP</translation>
    </message>
    <message>
        <source>a RIFF palette</source>
        <translation>palette RIFF</translation>
    </message>
    <message>
        <source>an Adobe Color Table</source>
        <translation>table de couleurs Adobe</translation>
    </message>
    <message>
        <source>an Adobe Swatch Exchange file</source>
        <translation>fichier Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>an Adobe Color Swatch file</source>
        <translation>fichier de nuancier Adobe</translation>
    </message>
    <message>
        <source>a Paint.NET palette</source>
        <translation>palette Paint.NET</translation>
    </message>
    <message>
        <source>a hex list</source>
        <translation>liste hexadécimale</translation>
    </message>
    <message>
        <source>a PNG image</source>
        <translation>image PNG</translation>
    </message>
    <message>
        <source>its colour count is larger than the colours it holds</source>
        <translation>il annonce plus de couleurs qu’il n’en contient</translation>
    </message>
    <message>
        <source>it does not begin with version 1 or 2</source>
        <translation>il ne commence pas par la version 1 ou 2</translation>
    </message>
    <message>
        <source>it does not begin with ASEF</source>
        <translation>il ne commence pas par ASEF</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>son en-tête est tronqué</translation>
    </message>
    <message>
        <source>it announces %1 blocks, more than its %2 bytes can hold</source>
        <translation>il annonce %1 blocs, plus que ses %2 octets ne peuvent contenir</translation>
    </message>
    <message>
        <source>block %1 runs past the end of the file</source>
        <translation>le bloc %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>colour block %1 is shorter than its contents</source>
        <translation>le bloc de couleur %1 est plus court que son contenu</translation>
    </message>
    <message>
        <source>the first line is not &quot;GIMP Palette&quot;</source>
        <translation>la première ligne n’est pas «&#xa0;GIMP Palette&#xa0;»</translation>
    </message>
    <message>
        <source>line %1 is neither a colour (R G B [name]) nor a comment</source>
        <translation>la ligne %1 n’est ni une couleur (R V B [nom]) ni un commentaire</translation>
    </message>
    <message>
        <source>line %1 is not %2</source>
        <translation>la ligne %1 n’est pas %2</translation>
    </message>
    <message>
        <source>a ; comment or an AARRGGBB colour</source>
        <translation>un commentaire&#x202f;; ou une couleur AARRGGBB</translation>
    </message>
    <message>
        <source>a colour (RRGGBB, #RRGGBB, RGB or #RGB)</source>
        <translation>une couleur (RRGGBB, #RRGGBB, RGB ou #RGB)</translation>
    </message>
    <message>
        <source>the indexed image has no PLTE chunk</source>
        <translation>l’image indexée n’a pas de bloc PLTE</translation>
    </message>
    <message>
        <source>its PLTE chunk is not a whole number of colours up to 256</source>
        <translation>son bloc PLTE n’est pas un nombre entier de couleurs jusqu’à 256</translation>
    </message>
    <message>
        <source>it is an interlaced image that is not indexed; only indexed images are read interlaced</source>
        <translation>c’est une image entrelacée non indexée&#x202f;; seules les images indexées sont lues entrelacées</translation>
    </message>
    <message>
        <source>its rows are %1 bytes wide, far more than a file of its size holds</source>
        <translation>ses lignes font %1 octets de large, bien plus qu’un fichier de cette taille ne contient</translation>
    </message>
    <message>
        <source>its image data ends before row %1 of %2</source>
        <translation>ses données d’image s’arrêtent avant la ligne %1 sur %2</translation>
    </message>
    <message>
        <source>row %1 has an unknown filter type</source>
        <translation>la ligne %1 a un type de filtre inconnu</translation>
    </message>
    <message>
        <source>its image data is larger than 256 MiB</source>
        <translation>ses données d’image dépassent 256 Mio</translation>
    </message>
    <message>
        <source>its IHDR chunk is not a valid image header</source>
        <translation>son bloc IHDR n’est pas un en-tête d’image valide</translation>
    </message>
    <message>
        <source>it does not begin with the PNG signature</source>
        <translation>il ne commence pas par la signature PNG</translation>
    </message>
    <message>
        <source>chunk %1 (at byte %2) runs past the end of the file</source>
        <translation>le bloc %1 (à l’octet %2) dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>chunk %1 (%2) fails its CRC check</source>
        <translation>le bloc %1 (%2) échoue à la vérification CRC</translation>
    </message>
    <message>
        <source>its first chunk is not IHDR</source>
        <translation>son premier bloc n’est pas IHDR</translation>
    </message>
    <message>
        <source>it does not begin with RIFF....PAL</source>
        <translation>il ne commence pas par RIFF....PAL</translation>
    </message>
    <message>
        <source>it has no &quot;data&quot; chunk</source>
        <translation>il n’a pas de bloc «&#xa0;data&#xa0;»</translation>
    </message>
    <message>
        <source>the &quot;data&quot; chunk is shorter than its header</source>
        <translation>le bloc «&#xa0;data&#xa0;» est plus court que son en-tête</translation>
    </message>
    <message>
        <source>the &quot;data&quot; chunk announces %1 colours but holds %2</source>
        <translation>le bloc «&#xa0;data&#xa0;» annonce %1 couleurs mais en contient %2</translation>
    </message>
    <message>
        <source>it changed while it was being read</source>
        <translation>il a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>it is not a regular file but %1</source>
        <translation>ce n’est pas un fichier ordinaire mais %1</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>of another kind</source>
        <translation>d’un autre type</translation>
    </message>
    <message>
        <source>the name cannot be represented on this system</source>
        <translation>le nom ne peut pas être représenté sur ce système</translation>
    </message>
    <message>
        <source>the file is 2 GiB or larger; palette files must be smaller</source>
        <translation>le fichier fait 2 Gio ou plus&#x202f;; les fichiers de palette doivent être plus petits</translation>
    </message>
    <message>
        <source>the new file could not be given the old file&apos;s permissions: %1</source>
        <translation>le nouveau fichier n’a pas pu recevoir les droits de l’ancien&#xa0;: %1</translation>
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
        <translation>Impossible d’ouvrir le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read file %1: %2</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write file %1: %2</source>
        <translation>Impossible d’écrire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create file %1: %2</source>
        <translation>Impossible de créer le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: the file is 64 MiB or larger, more than any palette file holds.</source>
        <translation>Impossible de lire %1&#xa0;: le fichier fait 64 Mio ou plus, davantage que tout fichier de palette.</translation>
    </message>
    <message>
        <source>Cannot read %1 as %2: %3.</source>
        <translation>Impossible de lire %1 comme %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: its content is none of the palette formats read here (%2)%3.</source>
        <translation>Impossible de lire %1&#xa0;: son contenu ne correspond à aucun des formats de palette lus ici (%2)%3.</translation>
    </message>
    <message>
        <source>, and read as %1 by its extension, %2</source>
        <translation>&#x202f;; lu comme %1 d’après son extension&#xa0;: %2</translation>
    </message>
    <message>
        <source>JASC-PAL files</source>
        <translation>Fichiers JASC-PAL</translation>
    </message>
    <message>
        <source>GIMP palettes</source>
        <translation>Palettes GIMP</translation>
    </message>
    <message>
        <source>RIFF palettes</source>
        <translation>Palettes RIFF</translation>
    </message>
    <message>
        <source>Adobe Color Tables</source>
        <translation>Tables de couleurs Adobe</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange files</source>
        <translation>Fichiers Adobe Swatch Exchange</translation>
    </message>
    <message>
        <source>Adobe Color Swatches</source>
        <translation>Nuanciers Adobe</translation>
    </message>
    <message>
        <source>Paint.NET palettes</source>
        <translation>Palettes Paint.NET</translation>
    </message>
    <message>
        <source>Hex lists</source>
        <translation>Listes hexadécimales</translation>
    </message>
    <message>
        <source>PNG palette strips</source>
        <translation>Bandes de palette PNG</translation>
    </message>
    <message>
        <source>changed since it was read; nothing was written</source>
        <translation>a changé depuis sa lecture&#x202f;; rien n’a été écrit</translation>
    </message>
    <message>
        <source>changed while it was being patched; nothing was written</source>
        <translation>a changé pendant l’écriture des palettes&#x202f;; rien n’a été écrit</translation>
    </message>
    <message>
        <source>it holds no colours</source>
        <translation>il ne contient aucune couleur</translation>
    </message>
    <message>
        <source>its chunk at byte %1 claims %2 bytes, more than the %3 left in the file</source>
        <translation>son bloc à l’octet %1 annonce %2 octets, plus que les %3 qui restent dans le fichier</translation>
    </message>
    <message>
        <source>%1 holds no colours (read as %2).</source>
        <translation>%1 ne contient aucune couleur (lu comme %2).</translation>
    </message>
    <message>
        <source>%1 holds no colours (read as %2; its 1 colour is in a colour space without a conversion).</source>
        <translation>%1 ne contient aucune couleur (lu comme %2&#x202f;; sa seule couleur est dans un espace colorimétrique sans conversion).</translation>
    </message>
    <message>
        <source>%1 holds no colours (read as %2; its %3 colours are in colour spaces without a conversion).</source>
        <translation>%1 ne contient aucune couleur (lu comme %2&#x202f;; ses %3 couleurs sont dans des espaces colorimétriques sans conversion).</translation>
    </message>
    <message>
        <source>it has no opaque pixel (every pixel&apos;s alpha is below %1)</source>
        <translation>elle n’a aucun pixel opaque (l’alpha de chaque pixel est inférieur à %1)</translation>
    </message>
    <message>
        <source>cannot read picture %1: %2</source>
        <translation>Impossible de lire l’image %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot take colours from picture %1: %2</source>
        <translation>Impossible de prendre les couleurs de l’image %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot use %1 as a screen picture: %2</source>
        <translation>impossible d’utiliser %1 comme image d’écran&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a PNG, BMP or GIF picture</source>
        <translation>ce n’est pas une image PNG, BMP ou GIF</translation>
    </message>
    <message>
        <source>it has no colour table (a truecolour picture). A screen picture is indexed: each pixel&apos;s value is the palette entry it shows. Save it as an indexed PNG, BMP or GIF of at most 256 colours (in GIMP: Image &gt; Mode &gt; Indexed; with ImageMagick: convert PICTURE -type Palette SCREEN.png)</source>
        <translation>elle n’a pas de table de couleurs (une image en couleurs vraies). Une image d’écran est indexée&#xa0;: la valeur de chaque pixel est l’entrée de palette qu’il montre. Enregistrez-la en PNG, BMP ou GIF indexé d’au plus 256 couleurs (dans GIMP&#xa0;: Image &gt; Mode &gt; Couleurs indexées&#x202f;; avec ImageMagick&#xa0;: convert IMAGE -type Palette ECRAN.png)</translation>
    </message>
    <message>
        <source>its colour table has %1 colours; a screen picture has at most 256</source>
        <translation>sa table de couleurs a %1 couleurs&#x202f;; une image d’écran en a au plus 256</translation>
    </message>
    <message>
        <source>pixel (%1, %2) has the value %3, past the end of its colour table of %4 colours</source>
        <translation>le pixel (%1, %2) a la valeur %3, au-delà de la fin de sa table de %4 couleurs</translation>
    </message>
    <message>
        <source>its colour table holds the same colour at %1 and %2, so the value of a pixel of that colour cannot be told; save it as an indexed PNG</source>
        <translation>sa table de couleurs contient la même couleur en %1 et %2&#xa0;: la valeur d’un pixel de cette couleur ne peut pas être déterminée&#x202f;; enregistrez-la en PNG indexé</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 on %2 %3</source>
        <translation>%1 sur %2 – %3</translation>
    </message>
    <message>
        <source>%1, screen %2</source>
        <translation>%1, écran %2</translation>
    </message>
    <message>
        <source>the title gradient</source>
        <translation>le dégradé du titre</translation>
    </message>
    <message>
        <source>it is not a picture in a format that is read (%1)</source>
        <translation>ce n’est pas une image dans un format lu (%1)</translation>
    </message>
    <message>
        <source>is a drawing (%1), not a picture: export it as PNG first</source>
        <translation>est un dessin (%1), pas une image&#xa0;: exportez-le d’abord en PNG</translation>
    </message>
    <message>
        <source>is an icon set (%1), not a picture: export it as PNG first</source>
        <translation>est un jeu d’icônes (%1), pas une image&#xa0;: exportez-le d’abord en PNG</translation>
    </message>
    <message>
        <source>is an animation (%1), not a picture: export it as PNG first</source>
        <translation>est une animation (%1), pas une image&#xa0;: exportez-la d’abord en PNG</translation>
    </message>
    <message>
        <source>is program text (%1), not a picture: export it as PNG first</source>
        <translation>est du texte de programme (%1), pas une image&#xa0;: exportez-le d’abord en PNG</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, more than the %3 million a picture may have</source>
        <translation>elle fait %1 × %2 pixels, plus que les %3 millions qu’une image peut avoir</translation>
    </message>
    <message>
        <source>its %1 x %2 pixels of %3 bits take %4 MiB decoded, more than the %5 MiB a picture may take</source>
        <translation>ses %1 × %2 pixels de %3 bits occupent %4 Mio une fois décodés, plus que les %5 Mio qu’une image peut occuper</translation>
    </message>
    <message>
        <source>its pixels take more than the %1 MiB a picture may take decoded</source>
        <translation>ses pixels occupent plus que les %1 Mio qu’une image peut occuper une fois décodée</translation>
    </message>
    <message>
        <source>its %1 data cannot be decoded (%2)</source>
        <translation>ses données %1 ne peuvent pas être décodées (%2)</translation>
    </message>
    <message>
        <source>there is not enough memory for its %1 x %2 pixels</source>
        <translation>il n’y a pas assez de mémoire pour ses %1 × %2 pixels</translation>
    </message>
    <message>
        <source>it ends before its last pixel (its %1 data stops early)</source>
        <translation>elle se termine avant son dernier pixel (ses données %1 s’arrêtent trop tôt)</translation>
    </message>
    <message>
        <source>it leaves pixels out (its %1 data skips some)</source>
        <translation>elle omet des pixels (ses données %1 en sautent)</translation>
    </message>
    <message>
        <source>its %1 data is damaged</source>
        <translation>ses données %1 sont endommagées</translation>
    </message>
    <message>
        <source>its %1 data holds no image</source>
        <translation>ses données %1 ne contiennent aucune image</translation>
    </message>
    <message>
        <source>its %1 data is compressed in a way that is not read</source>
        <translation>ses données %1 sont compressées d’une manière qui n’est pas lue</translation>
    </message>
    <message>
        <source>it has more than %1 scans, which no photograph needs (a progressive JPEG has about 10)</source>
        <translation>elle a plus de %1 passes, ce dont aucune photo n’a besoin (un JPEG progressif en a environ 10)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>swatchcraft::EntryTexts</name>
    <message>
        <source>%1, %2, seen as #%3</source>
        <translation>%1, %2, vu comme #%3</translation>
    </message>
    <message>
        <source>%1, seen as #%2</source>
        <translation>%1, vu comme #%2</translation>
    </message>
</context>
<context>
    <name>swatchcraft::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Every command and its keys</source>
        <translation>Toutes les commandes et leurs touches</translation>
    </message>
    <message>
        <source>On the grid, the arrows, Home, End, Page Up and Page Down move the current swatch;
with Shift they extend the selection. Tab and Shift+Tab go through the grid, the comment box,
the colour button, the slot buttons (the arrows move between them), the tool buttons
and the screen chooser with its buttons.</source>
        <translation>Dans la grille, les flèches, Début, Fin, Page préc. et Page suiv. déplacent la nuance courante&#x202f;;
avec Maj, elles étendent la sélection. Tab et Maj+Tab parcourent la grille, la zone de commentaire,
le bouton de couleur, les boutons d’emplacement (les flèches passent de l’un à l’autre), les boutons d’outils
et le choix de l’écran avec ses boutons.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>grid</source>
        <translation>grille</translation>
    </message>
    <message>
        <source>anywhere</source>
        <translation>partout</translation>
    </message>
</context>
<context>
    <name>swatchcraft::MainWindow</name>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Patch palette dll</source>
        <translation>Écrire les palettes dans la DLL</translation>
    </message>
    <message>
        <source>Save as palette file</source>
        <translation>Enregistrer comme fichier de palette</translation>
    </message>
    <message>
        <source>Gradient for colors</source>
        <translation>Dégradé de couleurs</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Readability…</source>
        <translation>Lisibilité…</translation>
    </message>
    <message>
        <source>Opens a palette DLL or a palette file (Ctrl+O)</source>
        <translation>Ouvre une DLL de palettes ou un fichier de palette (Ctrl+O)</translation>
    </message>
    <message>
        <source>Writes the palettes into a palette DLL (Ctrl+S)</source>
        <translation>Écrit les palettes dans une DLL de palettes (Ctrl+S)</translation>
    </message>
    <message>
        <source>Saves the active slot as a palette file (Ctrl+Shift+S)</source>
        <translation>Enregistre l’emplacement actif comme fichier de palette (Ctrl+Maj+S)</translation>
    </message>
    <message>
        <source>Blends the selection from its first to its last colour (Ctrl+G on the grid)</source>
        <translation>Remplit la sélection d’un dégradé de sa première à sa dernière couleur (Ctrl+G dans la grille)</translation>
    </message>
    <message>
        <source>Copies the selected colours (Ctrl+C on the grid)</source>
        <translation>Copie les couleurs sélectionnées (Ctrl+C dans la grille)</translation>
    </message>
    <message>
        <source>Pastes the copied colours into the selection (Ctrl+V on the grid)</source>
        <translation>Colle les couleurs copiées dans la sélection (Ctrl+V dans la grille)</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Shows palette slot %1 (Ctrl+F%1)</source>
        <translation>Affiche l’emplacement de palette %1 (Ctrl+F%1)</translation>
    </message>
    <message>
        <source>Change colour</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Opens the colour dialog for the current entry (Enter or F2 on the grid)</source>
        <translation>Ouvre le sélecteur de couleur pour l’entrée courante (Entrée ou F2 dans la grille)</translation>
    </message>
    <message>
        <source>Phone-screen preview</source>
        <translation>Aperçu de l’écran du téléphone</translation>
    </message>
    <message>
        <source>The phone screen in the active slot&apos;s colours</source>
        <translation>L’écran du téléphone dans les couleurs de l’emplacement actif</translation>
    </message>
    <message>
        <source>Click to change the colour</source>
        <translation>Cliquer pour changer la couleur</translation>
    </message>
    <message>
        <source>Stored as it is typed</source>
        <translation>Enregistré au fil de la saisie</translation>
    </message>
    <message>
        <source>16 by 16 palette entries. Arrow keys move, Shift with arrows selects, Enter changes the colour, the menu key opens the commands</source>
        <translation>16 × 16 entrées de palette. Les flèches déplacent, Maj avec les flèches sélectionne, Entrée change la couleur, la touche Menu ouvre les commandes</translation>
    </message>
    <message>
        <source>Palette of slot %1</source>
        <translation>Palette de l’emplacement %1</translation>
    </message>
    <message>
        <source>Colour of entry %1: #%2</source>
        <translation>Couleur de l’entrée %1&#xa0;: #%2</translation>
    </message>
    <message>
        <source>Comment for entry %1</source>
        <translation>Commentaire de l’entrée %1</translation>
    </message>
    <message>
        <source>Index %1, #%2</source>
        <translation>Indice %1, #%2</translation>
    </message>
    <message>
        <source>%1, comment: %2</source>
        <translation>%1, commentaire&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, sélectionné</translation>
    </message>
    <message>
        <source>Gradient in OKLab</source>
        <translation>Dégradé en OKLab</translation>
    </message>
    <message>
        <source>Gradient by hue</source>
        <translation>Dégradé par teinte</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Copier comme texte</translation>
    </message>
    <message>
        <source>Paste colours from text</source>
        <translation>Coller les couleurs d’un texte</translation>
    </message>
    <message>
        <source>Cannot open the clipboard: the copied colours did not reach it.</source>
        <translation>Impossible d’ouvrir le presse-papiers&#xa0;: les couleurs copiées ne l’ont pas atteint.</translation>
    </message>
    <message>
        <source>No colours found in the clipboard text</source>
        <translation>Aucune couleur trouvée dans le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Paste colours</source>
        <translation>Coller des couleurs</translation>
    </message>
    <message>
        <source>Read 1 colour from %1 into slot %2</source>
        <translation>1 couleur lue depuis %1 dans l’emplacement %2</translation>
    </message>
    <message>
        <source>Read %1 colours from %2 into slot %3</source>
        <translation>%1 couleurs lues depuis %2 dans l’emplacement %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Read 1 palette from %1</source>
        <translation>1 palette lue depuis %1</translation>
    </message>
    <message>
        <source>Read %1 palettes from %2</source>
        <translation>%1 palettes lues depuis %2</translation>
    </message>
    <message>
        <source>No palettes found in %1</source>
        <translation>Aucune palette trouvée dans %1</translation>
    </message>
    <message>
        <source>Patched 1 palette into %1</source>
        <translation>1 palette écrite dans %1</translation>
    </message>
    <message>
        <source>Patched %1 palettes into %2</source>
        <translation>%1 palettes écrites dans %2</translation>
    </message>
    <message>
        <source>Saved slot %1 to %2</source>
        <translation>Emplacement %1 enregistré dans %2</translation>
    </message>
    <message>
        <source>Index %1 (%2), #%3%4%5</source>
        <translation>Indice %1 (%2), #%3%4%5</translation>
    </message>
    <message>
        <source>Dll palette files (*.dll);;All files (*)</source>
        <translation>DLL de palettes (*.dll);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Wrong file size! Try find palette?</source>
        <translation>Taille de fichier incorrecte&#x202f;! Chercher les palettes&#x202f;?</translation>
    </message>
    <message>
        <source>Not found!</source>
        <translation>Introuvable&#x202f;!</translation>
    </message>
    <message>
        <source>Palettes were changed and not patched or saved. Close and lose the changes?</source>
        <translation>Des palettes ont été modifiées sans être écrites dans une DLL ni enregistrées. Fermer et perdre les modifications&#x202f;?</translation>
    </message>
    <message>
        <source>Open palette DLL</source>
        <translation>Ouvrir une DLL de palettes</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file holds more than 256 colours: the first 256 were read.</source>
        <translation>Le fichier contient plus de 256 couleurs&#xa0;: les 256 premières ont été lues.</translation>
    </message>
    <message>
        <source>The file holds %1 colours: the first 256 were read.</source>
        <translation>Le fichier contient %1 couleurs&#xa0;: les 256 premières ont été lues.</translation>
    </message>
    <message>
        <source>%1 colours in colour spaces Swatchcraft cannot convert were left out.</source>
        <translation>%1 couleurs dans des espaces colorimétriques que Swatchcraft ne sait pas convertir ont été ignorées.</translation>
    </message>
    <message>
        <source>All palette files (%1)</source>
        <translation>Tous les fichiers de palette (%1)</translation>
    </message>
    <message>
        <source>Dll palette files (*.dll)</source>
        <translation>DLL de palettes (*.dll)</translation>
    </message>
    <message>
        <source>Pal files (*.pal)</source>
        <translation>Fichiers Pal (*.pal)</translation>
    </message>
    <message>
        <source>Palette files (%1)</source>
        <translation>Fichiers de palette (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open palette file</source>
        <translation>Ouvrir un fichier de palette</translation>
    </message>
    <message>
        <source>Change colour (Enter or F2 on the grid)</source>
        <translation>Changer la couleur (Entrée ou F2 dans la grille)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>The selection: its run of entries and how many they are</source>
        <translation>La sélection&#xa0;: sa suite d’entrées et leur nombre</translation>
    </message>
    <message>
        <source>%1 · 1 colour</source>
        <translation>%1 · 1 couleur</translation>
    </message>
    <message>
        <source>%1 · %2 colours</source>
        <translation>%1 · %2 couleurs</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>l’emplacement %1</translation>
    </message>
    <message>
        <source>slots %1–%2</source>
        <translation>les emplacements %1 à %2</translation>
    </message>
    <message>
        <source>Patched %1 of %2 palettes into %3: %4 not found in the file</source>
        <translation>%1 palettes sur %2 écrites dans %3&#xa0;: le fichier ne contient pas %4</translation>
    </message>
    <message>
        <source>Slot %1 has changes that are not patched into %2. Close anyway?</source>
        <translation>L’emplacement %1 a des modifications qui ne sont pas écrites dans %2. Fermer quand même&#x202f;?</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Slots %1 have changes that are not patched into %2. Close anyway?</source>
        <translation>Les emplacements %1 ont des modifications qui ne sont pas écrites dans %2. Fermer quand même&#x202f;?</translation>
    </message>
    <message>
        <source>slots %1 to %2</source>
        <translation>les emplacements %1 à %2</translation>
    </message>
    <message>
        <source>Slot %1 no longer starts with the palette signature (entries 00 and 01): after this patch, %2 of %3 cannot be found again. Patch anyway?</source>
        <translation>L’emplacement %1 ne commence plus par la signature de palette (entrées 00 et 01)&#xa0;: après cette écriture, %3 ne permettra plus de retrouver %2. Écrire quand même&#x202f;?</translation>
    </message>
    <message>
        <source>the file is 64 MiB or larger</source>
        <translation>le fichier fait 64 Mio ou plus</translation>
    </message>
    <message>
        <source>it holds no palette in a format read here</source>
        <translation>il ne contient aucune palette dans un format lu ici</translation>
    </message>
    <message>
        <source>%1 (%2 on the grid)</source>
        <translation>%1 (%2 dans la grille)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Grid menu</source>
        <translation>Menu de la grille</translation>
    </message>
    <message>
        <source>The grid&apos;s menu (also the Menu key)</source>
        <translation>Le menu de la grille (aussi la touche Menu)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Images (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Palette from picture…</source>
        <translation>Palette d’après une image…</translation>
    </message>
    <message>
        <source>Palette from picture</source>
        <translation>Palette d’après une image</translation>
    </message>
    <message>
        <source>Took 1 colour from %1</source>
        <translation>1 couleur prise dans %1</translation>
    </message>
    <message>
        <source>Took %1 colours from %2</source>
        <translation>%1 couleurs prises dans %2</translation>
    </message>
    <message>
        <source>%1 (it has only 1 distinct colour)</source>
        <translation>%1 (elle n’a qu’une seule couleur)</translation>
    </message>
    <message>
        <source>%1 (it has only %2 distinct colours)</source>
        <translation>%1 (elle n’a que %2 couleurs distinctes)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Nothing patched</source>
        <translation>Aucune palette écrite</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, not the %3 bytes of the usual layout. Yes searches the file for palettes; No reads nothing.</source>
        <translation>%1 fait %2 octets, et non les %3 octets de la disposition habituelle. Oui cherche des palettes dans le fichier&#x202f;; Non ne lit rien.</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pasted 1 colour into %1</source>
        <translation>1 couleur collée dans %1</translation>
    </message>
    <message>
        <source>Pasted %1 colours into %2–%3</source>
        <translation>%1 couleurs collées dans %2–%3</translation>
    </message>
    <message>
        <source>%1 (from the clipboard)</source>
        <translation>%1 (depuis le presse-papiers)</translation>
    </message>
    <message>
        <source>%1 (from the clipboard&apos;s text)</source>
        <translation>%1 (depuis le texte du presse-papiers)</translation>
    </message>
    <message>
        <source>%1 (this window&apos;s copy)</source>
        <translation>%1 (copie de cette fenêtre)</translation>
    </message>
    <message>
        <source>%1 (this window&apos;s copy). The clipboard holds other colours: %2 pastes them.</source>
        <translation>%1 (copie de cette fenêtre). Le presse-papiers contient d’autres couleurs&#xa0;: %2 les colle.</translation>
    </message>
    <message>
        <source>Keep entries 00 and 01: they are the palette signature that finds slot %1 in %2 when it is patched</source>
        <translation>Conserver les entrées 00 et 01&#xa0;: c’est la signature de palette qui permet de retrouver l’emplacement %1 dans %2 lors de l’écriture</translation>
    </message>
    <message>
        <source>Keep entries 00 and 01 (the palette signature)</source>
        <translation>Conserver les entrées 00 et 01 (la signature de palette)</translation>
    </message>
    <message>
        <source>%1 into %2–%3, keeping the palette signature in 00 and 01</source>
        <translation>%1 dans %2–%3&#x202f;; la signature de palette en 00 et 01 est conservée</translation>
    </message>
    <message>
        <source>Takes back the last palette change</source>
        <translation>Annule la dernière modification de palette</translation>
    </message>
    <message>
        <source>Does the change taken back again</source>
        <translation>Rétablit la modification annulée</translation>
    </message>
    <message>
        <source>Screens…</source>
        <translation>Écrans…</translation>
    </message>
    <message>
        <source>Add a screen picture of your own, an indexed PNG, BMP or GIF</source>
        <translation>Ajouter une image d’écran à vous, un PNG, BMP ou GIF indexé</translation>
    </message>
    <message>
        <source>Remove screen</source>
        <translation>Retirer l’écran</translation>
    </message>
    <message>
        <source>Remove the screen picture shown</source>
        <translation>Retirer l’image d’écran affichée</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Save the preview as a PNG picture</source>
        <translation>Enregistrer l’aperçu comme image PNG</translation>
    </message>
    <message>
        <source>Screen shown</source>
        <translation>Écran affiché</translation>
    </message>
    <message>
        <source>The screen picture the preview shows in the active slot&apos;s colours</source>
        <translation>L’image d’écran que l’aperçu montre dans les couleurs de l’emplacement actif</translation>
    </message>
    <message>
        <source>Screen pictures left out, as they cannot be read: %1</source>
        <translation>Images d’écran laissées de côté, car illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Built-in phone screen</source>
        <translation>Écran de téléphone intégré</translation>
    </message>
    <message>
        <source>Screen pictures (*.png *.bmp *.gif);;All files (*)</source>
        <translation>Images d’écran (*.png *.bmp *.gif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add a screen picture</source>
        <translation>Ajouter une image d’écran</translation>
    </message>
    <message>
        <source>Added screen %1; pairs it draws: %2</source>
        <translation>Écran %1 ajouté&#x202f;; paires qu’il dessine&#xa0;: %2</translation>
    </message>
    <message>
        <source>The built-in phone screen stays; only your own screens can be removed</source>
        <translation>L’écran de téléphone intégré reste&#x202f;; seuls vos propres écrans peuvent être retirés</translation>
    </message>
    <message>
        <source>Removed screen %1</source>
        <translation>Écran %1 retiré</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Saved the picture to %1</source>
        <translation>Image enregistrée dans %1</translation>
    </message>
    <message>
        <source>Theme from picture…</source>
        <translation>Thème d’après une image…</translation>
    </message>
    <message>
        <source>Theme from picture</source>
        <translation>Thème d’après une image</translation>
    </message>
</context>
<context>
    <name>swatchcraft::MakeLegibleDialog</name>
    <message>
        <source>Make legible</source>
        <translation>Rendre lisible</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Visions</source>
        <translation>Visions</translation>
    </message>
    <message>
        <source>Pairs that count</source>
        <translation>Paires qui comptent</translation>
    </message>
    <message>
        <source>Entries that may change</source>
        <translation>Entrées modifiables</translation>
    </message>
    <message>
        <source>When it cannot be done, the best partial result</source>
        <translation>Si c’est impossible, le meilleur résultat partiel</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Ancienne</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Choose at least one vision.</source>
        <translation>Choisissez au moins une vision.</translation>
    </message>
    <message>
        <source>Every counted pair passes already: nothing to change.</source>
        <translation>Chaque paire comptée réussit déjà&#xa0;: rien à modifier.</translation>
    </message>
    <message>
        <source>Changing 1 entry makes every counted pair pass for every chosen vision.</source>
        <translation>Modifier 1 entrée suffit pour que toutes les paires comptées réussissent pour chaque vision choisie.</translation>
    </message>
    <message>
        <source>Changing %1 entries makes every counted pair pass for every chosen vision.</source>
        <translation>Modifier %1 entrées suffit pour que toutes les paires comptées réussissent pour chaque vision choisie.</translation>
    </message>
    <message>
        <source>This cannot be done. The best partial result makes %1 of the %2 counted pairs pass for every chosen vision.</source>
        <translation>C’est impossible. Le meilleur résultat partiel fait réussir %1 des %2 paires comptées pour chaque vision choisie.</translation>
    </message>
    <message>
        <source>This cannot be done; nothing would change.</source>
        <translation>C’est impossible&#x202f;; rien ne changerait.</translation>
    </message>
    <message>
        <source>AAA with the text on the menu, the text on the highlighted item and the highlight all counted can never pass: 7 × 3 = 21, the largest ratio there is. Choose the pairs that count, for example only the text on the menu and on the bar.</source>
        <translation>AAA ne peut jamais réussir quand le texte sur le menu, le texte sur l’élément en surbrillance et la surbrillance comptent tous&#xa0;: 7 × 3 = 21, le plus grand rapport qui existe. Choisissez les paires qui comptent, par exemple seulement le texte sur le menu et sur la barre.</translation>
    </message>
    <message>
        <source>%1 cannot pass while the others do: at best %2, %3 needed.</source>
        <translation>%1 ne peut pas réussir tant que les autres réussissent&#xa0;: au mieux %2, %3 requis.</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>%1 pass</source>
        <translation>%1 réussi</translation>
    </message>
    <message>
        <source>%1 fail</source>
        <translation>%1 échoué</translation>
    </message>
    <message>
        <source>%1 (not counted)</source>
        <translation>%1 (non compté)</translation>
    </message>
    <message>
        <source>Entries the change makes</source>
        <translation>Entrées que la modification change</translation>
    </message>
    <message>
        <source>Pairs after the change</source>
        <translation>Paires après la modification</translation>
    </message>
</context>
<context>
    <name>swatchcraft::QtDialogs</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The colour vision the table and the screen are seen with</source>
        <translation>La vision des couleurs avec laquelle le tableau et l’écran sont montrés</translation>
    </message>
    <message>
        <source>Contrast of the screen&apos;s entry pairs</source>
        <translation>Contraste des paires d’entrées de l’écran</translation>
    </message>
    <message>
        <source>Choosing a row makes its foreground entry current on the grid</source>
        <translation>Choisir une ligne rend son entrée de premier plan courante dans la grille</translation>
    </message>
    <message>
        <source>Phone screen as this vision sees it</source>
        <translation>L’écran du téléphone tel que cette vision le voit</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Readability</source>
        <translation>Lisibilité</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Vision</translation>
    </message>
    <message>
        <source>Make legible…</source>
        <translation>Rendre lisible…</translation>
    </message>
    <message>
        <source>AAA asks 7:1 of text, AA 4.5:1; lines, arrows and the highlight need 3:1 and are rated AA at most, as WCAG 2.x sets non-text contrast at AA only. AAA for all seven pairs at once cannot be done: the text would need 7:1 on the menu and on the highlight while the highlight stands 3:1 from the menu, and 7 × 3 = 21 is the largest ratio there is.</source>
        <translation>AAA demande 7:1 pour le texte, AA 4,5:1&#x202f;; les lignes, les flèches et la surbrillance demandent 3:1 et sont notées AA au plus, car WCAG 2.x ne fixe le contraste hors texte qu’au niveau AA. AAA pour les sept paires à la fois est impossible&#xa0;: le texte demanderait 7:1 sur le menu et sur la surbrillance alors que la surbrillance se tient à 3:1 du menu, et 7 × 3 = 21 est le plus grand rapport qui existe.</translation>
    </message>
    <message>
        <source>A fixed background: its worse end, %1, counts</source>
        <translation>Un fond fixe&#xa0;: son extrémité la moins favorable, %1, compte</translation>
    </message>
</context>
<context>
    <name>swatchcraft::SettingsFile</name>
    <message>
        <source>another copy of Swatchcraft holds the settings file</source>
        <translation>une autre instance de Swatchcraft détient le fichier de réglages</translation>
    </message>
    <message>
        <source>the lock file beside it could not be made</source>
        <translation>le fichier de verrou à côté n’a pas pu être créé</translation>
    </message>
    <message>
        <source>its text would not read back the same with this comment in it</source>
        <translation>avec ce commentaire, son texte ne se relirait pas à l’identique</translation>
    </message>
    <message>
        <source>another program changed it meanwhile; nothing was written</source>
        <translation>un autre programme l’a modifié entre-temps&#x202f;; rien n’a été écrit</translation>
    </message>
</context>
<context>
    <name>swatchcraft::ThemeFromPictureDialog</name>
    <message>
        <source>Theme from picture</source>
        <translation>Thème d’après une image</translation>
    </message>
    <message>
        <source>Themes from %1 for the role entries of the phone screen, each readable for every colour vision (AA). Pick one:</source>
        <translation>Thèmes d’après %1 pour les entrées de rôle de l’écran du téléphone, chacun lisible pour toute vision des couleurs (AA). Choisissez-en un&#xa0;:</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Source colour %1</source>
        <translation>Couleur source %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>light</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2: cannot pass</source>
        <translation>%1 %2&#xa0;: ne peut pas réussir</translation>
    </message>
    <message>
        <source>Source colour %1, %2</source>
        <translation>Couleur source %1, %2</translation>
    </message>
    <message>
        <source>No colours of this kind make every pair of the phone screen pass</source>
        <translation>Aucune couleur de ce genre ne fait réussir chaque paire de l’écran du téléphone</translation>
    </message>
    <message>
        <source>The picture has one colour: the backgrounds take it, the text and marks the tones the level needs.</source>
        <translation>L’image n’a qu’une couleur&#xa0;: les fonds la prennent, le texte et les marques les tons que le niveau exige.</translation>
    </message>
    <message>
        <source>The picture has no colourful colour: the themes are made of its mean colour&apos;s tones.</source>
        <translation>L’image n’a aucune couleur vive&#xa0;: les thèmes sont faits des tons de sa couleur moyenne.</translation>
    </message>
    <message>
        <source>No theme from this picture makes every pair of the phone screen pass.</source>
        <translation>Aucun thème d’après cette image ne fait réussir chaque paire de l’écran du téléphone.</translation>
    </message>
</context>
</TS>
