// The window in German, French and Spanish: the language chosen from the environment, the
// compiled translations loaded as the program loads them, and each language's texts on screen
// (controls, menus, status bar, the Readability window, messages of the pure layers, Qt's own),
// with the grid and the preview where the English window has them.

#include "form_harness.h"

#include "app/core_texts.h"
#include "files/file_io.h"
#include "app/keys_window.h"
#include "app/make_legible_dialog.h"
#include "app/readability_window.h"
#include "palette_formats/palette_file.h"
#include "preview/roles.h"
#include "readability/pairs.h"
#include "readability/vision.h"
#include "app/ui_language.h"
#include "app/window_texts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>

#include <map>

using namespace swatchcraft;

namespace {

struct Expected {
  QString Language;
  QString OpenFile;     // the tool button's accessible name and the start of its tip
  QString Gradient;     // the grid menu's item
  QString Readability;  // the window's title
  QString Foreground;   // its first column
  QString Fails;        // a verdict, from the readability layer
  QString ColoursRead;  // the status bar after reading p.pal (256 colours)
  QString CellName;     // entry 1F's accessible name
  QString RefusedGimp;  // part of the message for a .gpl file that is none
  QString MakeLegible;  // the Readability window's button
};

const QList<Expected> Languages{
    {QStringLiteral("de"), QStringLiteral("Datei öffnen"), QStringLiteral("Farbverlauf"), QStringLiteral("Lesbarkeit"),
     QStringLiteral("Vordergrund"), QStringLiteral("nicht bestanden"),
     QStringLiteral("256 Farben aus p.pal in Slot 1 gelesen"), QStringLiteral("Index 1F, #000000"),
     QStringLiteral(", und als GIMP-Palette nach der Endung gelesen: Die erste Zeile ist nicht „GIMP Palette“."),
     QStringLiteral("Lesbar machen …")},
    {QStringLiteral("fr"), QStringLiteral("Ouvrir un fichier"), QStringLiteral("Dégradé"), QStringLiteral("Lisibilité"),
     QStringLiteral("Premier plan"), QStringLiteral("Échec"),
     QStringLiteral("256 couleurs lues depuis p.pal dans l’emplacement 1"), QStringLiteral("Indice 1F, #000000"),
     QStringLiteral(" ; lu comme palette GIMP d’après son extension : la première ligne n’est pas « GIMP Palette »."),
     QStringLiteral("Rendre lisible…")},
    {QStringLiteral("es"), QStringLiteral("Abrir archivo"), QStringLiteral("Degradado"), QStringLiteral("Legibilidad"),
     QStringLiteral("Primer plano"), QStringLiteral("no cumple"),
     QStringLiteral("256 colores leídos de p.pal en la ranura 1"), QStringLiteral("Índice 1F, #000000"),
     QStringLiteral(", y leído como paleta de GIMP por su extensión: la primera línea no es «GIMP Palette»."),
     QStringLiteral("Hacer legible…")},
};

QString LastErrorOf(const ScriptedDialogs& dialogs) {
  for (qsizetype k = dialogs.Log.size() - 1; k >= 0; --k)
    if (dialogs.Log[k].startsWith(QStringLiteral("error:"))) return dialogs.Log[k];
  return {};
}

}  // namespace

class TranslationsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void languageFollowsTheEnvironment_data();
  void languageFollowsTheEnvironment();
  void eachLanguageShowsItsTexts_data();
  void eachLanguageShowsItsTexts();
  void englishWithoutATranslation();
  void everyMessageIdIsTranslated();
  void messagesAreTranslatedWithTheirArguments();
  void readFailuresInEveryForm();
  void numbersKeysAndQuotesInEachLanguage_data();
  void numbersKeysAndQuotesInEachLanguage();
  void cleanup() { RemoveTranslations(*qApp); }
};

void TranslationsWindowTest::languageFollowsTheEnvironment_data() {
  QTest::addColumn<QString>("language");    // LANGUAGE
  QTest::addColumn<QString>("lcAll");       // LC_ALL
  QTest::addColumn<QString>("lcMessages");  // LC_MESSAGES
  QTest::addColumn<QString>("lang");        // LANG
  QTest::addColumn<QString>("chosen");
  QTest::newRow("nothing set") << ""
                               << ""
                               << ""
                               << ""
                               << "";
  QTest::newRow("LANG alone") << ""
                              << ""
                              << ""
                              << "de_DE.UTF-8"
                              << "de";
  QTest::newRow("LC_MESSAGES over LANG") << ""
                                         << ""
                                         << "fr_FR.UTF-8"
                                         << "de_DE.UTF-8"
                                         << "fr";
  QTest::newRow("LC_ALL over both") << ""
                                    << "es_ES.UTF-8"
                                    << "fr_FR.UTF-8"
                                    << "de_DE.UTF-8"
                                    << "es";
  QTest::newRow("LANGUAGE first") << "fr"
                                  << "de_DE.UTF-8"
                                  << ""
                                  << ""
                                  << "fr";
  QTest::newRow("LANGUAGE list, first one translated") << "pt_BR:es:de"
                                                       << ""
                                                       << ""
                                                       << ""
                                                       << "es";
  QTest::newRow("LANGUAGE untranslated, then the locale") << "pt_BR:nl"
                                                          << ""
                                                          << ""
                                                          << "de_AT.UTF-8@euro"
                                                          << "de";
  QTest::newRow("English asked for first") << "en_GB:de"
                                           << ""
                                           << ""
                                           << "fr_FR.UTF-8"
                                           << "";
  QTest::newRow("C locale") << ""
                            << "C"
                            << ""
                            << "de_DE.UTF-8"
                            << "";
  QTest::newRow("POSIX locale") << ""
                                << ""
                                << "POSIX"
                                << "es_ES"
                                << "";
  QTest::newRow("untranslated locale") << ""
                                       << ""
                                       << ""
                                       << "ja_JP.UTF-8"
                                       << "";
  QTest::newRow("language without country") << ""
                                            << ""
                                            << ""
                                            << "fr"
                                            << "fr";
  QTest::newRow("upper-case code") << "DE"
                                   << ""
                                   << ""
                                   << ""
                                   << "de";
}

void TranslationsWindowTest::languageFollowsTheEnvironment() {
  QFETCH(QString, language);
  QFETCH(QString, lcAll);
  QFETCH(QString, lcMessages);
  QFETCH(QString, lang);
  QFETCH(QString, chosen);
  const std::map<std::string, QString> env{
      {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
  QCOMPARE(ChosenLanguage([&](const char* name) { return env.at(name); }), chosen);
}

void TranslationsWindowTest::eachLanguageShowsItsTexts_data() {
  QTest::addColumn<int>("k");
  for (int k = 0; k < Languages.size(); ++k) QTest::newRow(qPrintable(Languages[k].Language)) << k;
}

void TranslationsWindowTest::eachLanguageShowsItsTexts() {
  QFETCH(int, k);
  const Expected& want = Languages[k];
  // Where the English window has its grid and preview.
  QRect englishGrid, englishPreview;
  QSize englishMinimum;
  {
    Harness english;
    MainWindow& form = english.Start();
    englishGrid =
        QRect(child<SwatchGrid>(form, "grid")->mapTo(&form, QPoint()), child<SwatchGrid>(form, "grid")->size());
    englishPreview =
        QRect(child<QLabel>(form, "preview")->mapTo(&form, QPoint()), child<QLabel>(form, "preview")->size());
    englishMinimum = form.minimumSize();
  }

  QVERIFY(InstallTranslations(*qApp, want.Language, QStringLiteral(SWATCHCRAFT_TRANSLATIONS_FOLDER)));
  Harness h;
  MainWindow& form = h.Start();
  QVERIFY2(child<QToolButton>(form, "openButton")->toolTip().startsWith(want.OpenFile + QStringLiteral(" (")),
           qPrintable(child<QToolButton>(form, "openButton")->toolTip()));
  QCOMPARE(QAccessible::queryAccessibleInterface(child<QToolButton>(form, "openButton"))->text(QAccessible::Name),
           want.OpenFile);
  QCOMPARE(child<QMenu>(form, "gridMenu")->findChild<QAction*>(QStringLiteral("gradientAction"))->text(),
           want.Gradient);

  form.openPalette(h.PalFile(QStringLiteral("p.pal"), {0x112233, 0x445566, 0x778899}));
  QCOMPARE(form.statusBarText().left(want.ColoursRead.size()), want.ColoursRead);
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(child<SwatchGrid>(form, "grid"));
  QCOMPARE(grid->tableInterface()->cellAt(1, 15)->text(QAccessible::Name), want.CellName);
  // Qt's own texts come in the language too: the undo button names the step in it.
  QVERIFY2(!child<QToolButton>(form, "undoButton")->text().startsWith(QStringLiteral("Undo")),
           qPrintable(child<QToolButton>(form, "undoButton")->text()));
  QVERIFY(child<QToolButton>(form, "undoButton")->text().contains(form.tr("Open palette file"), Qt::CaseInsensitive));

  h.WriteFile(h.Path(QStringLiteral("bad.gpl")), "not a palette\n");
  form.openPalette(h.Path(QStringLiteral("bad.gpl")));
  QVERIFY2(LastErrorOf(h.Dialogs).endsWith(want.RefusedGimp), qPrintable(LastErrorOf(h.Dialogs)));

  form.showReadability();
  ReadabilityWindow& readability = *form.findChild<ReadabilityWindow*>();
  QCOMPARE(readability.windowTitle(), want.Readability);
  QCOMPARE(child<QTableWidget>(readability, "pairTable")->horizontalHeaderItem(0)->text(), want.Foreground);
  QCOMPARE(child<QTableWidget>(readability, "pairTable")->item(0, 4)->text(), want.Fails);  // black on black
  QCOMPARE(child<QPushButton>(readability, "makeLegibleButton")->text().remove(QLatin1Char('&')), want.MakeLegible);
  // Every heading and verdict fits its column: a longer word widens it, nothing is cut.
  const QFontMetrics metrics(child<QTableWidget>(readability, "pairTable")->font());
  for (int column = 0; column < child<QTableWidget>(readability, "pairTable")->columnCount(); ++column) {
    const QString heading = child<QTableWidget>(readability, "pairTable")->horizontalHeaderItem(column)->text();
    QVERIFY2(metrics.horizontalAdvance(heading) < child<QTableWidget>(readability, "pairTable")->columnWidth(column),
             qPrintable(heading));
    for (int row = 0; row < child<QTableWidget>(readability, "pairTable")->rowCount(); ++row) {
      const QString text = child<QTableWidget>(readability, "pairTable")->item(row, column)->text();
      QVERIFY2(metrics.horizontalAdvance(text) < child<QTableWidget>(readability, "pairTable")->columnWidth(column),
               qPrintable(text));
    }
  }
  readability.close();

  // The longer texts move neither the grid nor the preview, nor grow the window.
  QCOMPARE(QRect(child<SwatchGrid>(form, "grid")->mapTo(&form, QPoint()), child<SwatchGrid>(form, "grid")->size()),
           englishGrid);
  QCOMPARE(QRect(child<QLabel>(form, "preview")->mapTo(&form, QPoint()), child<QLabel>(form, "preview")->size()),
           englishPreview);
  QCOMPARE(form.minimumSize(), englishMinimum);
}

void TranslationsWindowTest::englishWithoutATranslation() {
  // English needs no file; a language with none installed fails to load and changes nothing.
  QVERIFY(InstallTranslations(*qApp, QString(), QStringLiteral(SWATCHCRAFT_TRANSLATIONS_FOLDER)));
  QVERIFY(!InstallTranslations(*qApp, QStringLiteral("nl"), QStringLiteral(SWATCHCRAFT_TRANSLATIONS_FOLDER)));
  QVERIFY(!InstallTranslations(*qApp, QStringLiteral("de"), QDir::temp().filePath(QStringLiteral("no-such-folder"))));
  Harness h;
  MainWindow& form = h.Start();
  QCOMPARE(child<QToolButton>(form, "openButton")->toolTip(),
           QStringLiteral("Open file (Ctrl+O)"));  // Qt's key names in English too
}

// The placeholders %1 … %9 a text uses, each once.
QList<QChar> Placeholders(const QString& text) {
  QList<QChar> found;
  for (qsizetype k = 0; k + 1 < text.size(); ++k)
    if (text[k] == QLatin1Char('%') && text[k + 1] >= QLatin1Char('1') && text[k + 1] <= QLatin1Char('9') &&
        !found.contains(text[k + 1]))
      found.push_back(text[k + 1]);
  std::sort(found.begin(), found.end());
  return found;
}

void TranslationsWindowTest::everyMessageIdIsTranslated() {
  // Every language shipped has every message of the core, finished, with the English's
  // placeholders: a message added without its translations fails here.
  const QDir folder(QStringLiteral(SWATCHCRAFT_TRANSLATIONS_FOLDER));
  const QStringList shipped = folder.entryList({QStringLiteral("swatchcraft_*.qm")});
  QCOMPARE(shipped.size(), Languages.size());
  for (const QString& file : shipped) {
    QTranslator translator;
    QVERIFY(translator.load(folder.filePath(file)));
    for (std::size_t k = 0; k < MessageIdCount; ++k) {
      const auto id = static_cast<MessageId>(k);
      const QString english = QString::fromUtf8(EnglishOf(id));
      const QString translated = translator.translate(MessageContext, EnglishOf(id));
      const QString where = file + QStringLiteral(": ") + QString::fromUtf8(IdName(id));
      QVERIFY2(!translated.isEmpty(), qPrintable(where + QStringLiteral(" has no translation")));
      QVERIFY2(Placeholders(translated) == Placeholders(english),
               qPrintable(where + QStringLiteral(": ") + translated));
    }
  }
}

void TranslationsWindowTest::messagesAreTranslatedWithTheirArguments() {
  QVERIFY(InstallTranslations(*qApp, QStringLiteral("fr"), QStringLiteral(SWATCHCRAFT_TRANSLATIONS_FOLDER)));
  // The numbers stay, the words around them are translated; a message inside another too.
  QCOMPARE(MessageText(Say(MessageId::PngDataShort, 3u, 40u)),
           QStringLiteral("ses données d’image s’arrêtent avant la ligne 3 sur 40"));
  QCOMPARE(MessageText(Say(MessageId::LineIsNot, 7u, MessageId::HexListLine)),
           QStringLiteral("la ligne 7 n’est pas une couleur (RRGGBB, #RRGGBB, RGB ou #RGB)"));
  // Five arguments, each in its place; a refused picture's sentence after its path.
  QCOMPARE(MessageText(Say(MessageId::PictureTooManyBytes, 16384, 16384, 64, 2048, 1024)),
           QStringLiteral("ses 16384 × 16384 pixels de 64 bits occupent 2048 Mio une fois décodés, plus que les "
                          "1024 Mio qu’une image peut occuper"));
  QCOMPARE(MessageText(Say(MessageId::FileChanged, "\"logo.svg\"", Say(MessageId::PictureIsDrawing, "SVG"))),
           QStringLiteral("\"logo.svg\" est un dessin (SVG), pas une image : exportez-le d’abord en PNG"));
  // A text argument goes in as it is, even one that looks like a placeholder.
  QCOMPARE(MessageText(Say(MessageId::NotRegularFile, MessageId::AFifo)),
           QStringLiteral("ce n’est pas un fichier ordinaire mais une FIFO"));
  // Where a pair is drawn: its parts in turn, the role and a fixed background by their ids.
  QCOMPARE(MessageText(PairName(ReadabilityPairs[0].AsScreenPair())), QStringLiteral("D6 sur FF – texte sur le menu"));
  ScreenPair onTitle{0xD6, NoBackgroundEntry, PairKind::Text, std::nullopt, "", {MessageId::TheTitleGradient, 0, 0}};
  QCOMPARE(MessageText(PairName(onTitle)), QStringLiteral("D6 sur le dégradé du titre"));
  onTitle.Screen = "calls.png";
  QCOMPARE(MessageText(PairName(onTitle)), QStringLiteral("D6 sur le dégradé du titre, écran calls.png"));
  // The file library's error: the whole sentence, its first letter a capital.
  FileError error;
  error.Action = MessageId::FileCannotWrite;
  error.Path = QStringLiteral("/tmp/%2.pal");
  error.Reason = Say(MessageId::AsIs, "No space left on device");
  QCOMPARE(FileErrorSentence(error),
           QStringLiteral("Impossible d’écrire le fichier « /tmp/%2.pal » : No space left on device"));
}

void TranslationsWindowTest::readFailuresInEveryForm() {
  // Every way a palette file can be refused: in English the words swatchcraft-cli prints, in
  // French the same message translated.
  struct Case {
    const char* Name;
    PaletteFileRead Read;
    std::string English;  // as swatchcraft-cli prints it, byte for byte
    QString French;
  };
  const auto read = [](auto change) {
    PaletteFileRead r;
    change(r);
    return r;
  };
  const QList<Case> cases{
      {"too large", read([](PaletteFileRead& r) { r.TooLarge = true; }),
       "Cannot read \"f.pal\": the file is 64 MiB or larger, more than any palette file holds.",
       QStringLiteral(
           "Impossible de lire « f.pal » : le fichier fait 64 Mio ou plus, davantage que tout fichier de palette.")},
      {"no colours", read([](PaletteFileRead& r) {
         r.NoColours = true;
         r.Refusals = {{PaletteFormat::Gimp, Say(MessageId::HoldsNoColours)}};
       }),
       "\"f.pal\" holds no colours (read as a GIMP palette).",
       QStringLiteral("« f.pal » ne contient aucune couleur (lu comme palette GIMP).")},
      {"no colours, one left out", read([](PaletteFileRead& r) {
         r.NoColours = true;
         r.Colours.Skipped = 1;
         r.Refusals = {{PaletteFormat::Ase, Say(MessageId::HoldsNoColours)}};
       }),
       "\"f.pal\" holds no colours (read as an Adobe Swatch Exchange file; its 1 colour is in a colour space without "
       "a conversion).",
       QStringLiteral(
           "« f.pal » ne contient aucune couleur (lu comme fichier Adobe Swatch Exchange ; sa seule couleur est dans un espace colorimétrique sans conversion).")},
      {"no colours, several left out", read([](PaletteFileRead& r) {
         r.NoColours = true;
         r.Colours.Skipped = 3;
         r.Refusals = {{PaletteFormat::Aco, Say(MessageId::HoldsNoColours)}};
       }),
       "\"f.pal\" holds no colours (read as an Adobe Color Swatch file; its 3 colours are in colour spaces without a "
       "conversion).",
       QStringLiteral(
           "« f.pal » ne contient aucune couleur (lu comme fichier de nuancier Adobe ; ses 3 couleurs sont dans des espaces colorimétriques sans conversion).")},
      {"refused by content", read([](PaletteFileRead& r) {
         r.ByContent = true;
         r.Refusals = {{PaletteFormat::Riff, Say(MessageId::RiffCountWrong, 9u, 2u)}};
       }),
       "Cannot read \"f.pal\" as a RIFF palette: the \"data\" chunk announces 9 colours but holds 2.",
       QStringLiteral(
           "Impossible de lire « f.pal » comme palette RIFF : le bloc « data » annonce 9 couleurs mais en contient 2.")},
      {"refused by extension", read([](PaletteFileRead& r) {
         r.Refusals = {{PaletteFormat::Png, Say(MessageId::PngBadFilter, 4u)},
                       {PaletteFormat::Gimp, Say(MessageId::GimpNoHeader)}};
       }),
       "Cannot read \"f.pal\": its content is none of the palette formats read here (JASC-PAL file, GIMP palette, RIFF "
       "palette, Adobe Color Table, Adobe Swatch Exchange file, Adobe Color Swatch file, Paint.NET palette, hex list, "
       "PNG image), and read as a PNG image by its extension, row 4 has an unknown filter type, and read as a GIMP "
       "palette by its extension, the first line is not \"GIMP Palette\".",
       QStringLiteral(
           "Impossible de lire « f.pal » : son contenu ne correspond à aucun des formats de palette lus ici (fichier JASC-PAL, "
           "palette GIMP, palette RIFF, table de couleurs Adobe, fichier Adobe Swatch Exchange, fichier de nuancier Adobe, "
           "palette Paint.NET, liste hexadécimale, image PNG) ; lu comme image PNG d’après son extension : "
           "la ligne 4 a un type de filtre inconnu ; lu comme palette GIMP d’après son extension : la première ligne "
           "n’est pas « GIMP Palette ».")},
      {"no format at all", PaletteFileRead{},
       "Cannot read \"f.pal\": its content is none of the palette formats read here (JASC-PAL file, GIMP palette, RIFF "
       "palette, Adobe Color Table, Adobe Swatch Exchange file, Adobe Color Swatch file, Paint.NET palette, hex list, "
       "PNG image).",
       QString()},
  };
  // Without a translation the window says what swatchcraft-cli prints.
  for (const Case& c : cases) {
    QCOMPARE(ReadFailureText("f.pal", c.Read), c.English);
    QCOMPARE(ReadFailureSentence("f.pal", c.Read), QString::fromStdString(c.English));
  }
  QVERIFY(InstallTranslations(*qApp, QStringLiteral("fr"), QStringLiteral(SWATCHCRAFT_TRANSLATIONS_FOLDER)));
  for (const Case& c : cases) {
    const QString french = ReadFailureSentence("f.pal", c.Read);
    if (c.French.isEmpty())
      QVERIFY2(french.startsWith(QStringLiteral("Impossible de lire « f.pal » : son contenu")), qPrintable(french));
    else
      QCOMPARE(french, c.French);
  }
}

void TranslationsWindowTest::numbersKeysAndQuotesInEachLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("ratio");      // 4.5:1 as the Readability window writes it
  QTest::addColumn<QString>("deltaE");     // a ΔE of Make legible
  QTest::addColumn<QString>("saveKeys");   // Ctrl+Shift+S
  QTest::addColumn<QString>("enterKeys");  // Return, Enter and F2: one name for Return and Enter
  QTest::addColumn<QString>("quoted");     // a path in a message
  QTest::newRow("en") << ""
                      << "4.50"
                      << "0.1569"
                      << "Ctrl+Shift+S"
                      << "Enter or F2"
                      << "\"f.pal\"";
  QTest::newRow("de") << "de"
                      << "4,50"
                      << "0,1569"
                      << "Strg+Umschalt+S"
                      << "Eingabe oder F2"
                      << "„f.pal“";
  QTest::newRow("fr") << "fr"
                      << "4,50"
                      << "0,1569"
                      << "Ctrl+Maj+S"
                      << "Entrée ou F2"
                      << "«\u00A0f.pal\u00A0»";
  QTest::newRow("es") << "es"
                      << "4,50"
                      << "0,1569"
                      << "Ctrl+Mayús+S"
                      << "Intro o F2"
                      << "«f.pal»";
}

void TranslationsWindowTest::numbersKeysAndQuotesInEachLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, ratio);
  QFETCH(QString, deltaE);
  QFETCH(QString, saveKeys);
  QFETCH(QString, enterKeys);
  QFETCH(QString, quoted);
  QVERIFY(InstallTranslations(*qApp, language, QStringLiteral(SWATCHCRAFT_TRANSLATIONS_FOLDER)));
  QCOMPARE(RatioText(4.5), ratio);
  QCOMPARE(KeysWindow::keysText({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}), saveKeys);
  QCOMPARE(KeysWindow::keysText({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)}),
           enterKeys);
  QCOMPARE(MessageText(Say(MessageId::QuotedPath, "f.pal")), quoted);

  Harness h;
  MainWindow& form = h.Start();
  // The tool buttons' hints name the keys as the Keys window does, and no key past F12.
  const QString undoHint = child<QToolButton>(form, "undoButton")->toolTip();
  QVERIFY2(!undoHint.contains(QStringLiteral("F14")), qPrintable(undoHint));
  QVERIFY2(child<QToolButton>(form, "savePaletteFileButton")->toolTip().contains(saveKeys),
           qPrintable(child<QToolButton>(form, "savePaletteFileButton")->toolTip()));
  // The step's name inside "Undo …": a common noun in French and Spanish ("Deshacer abrir …").
  form.openPalette(h.PalFile(QStringLiteral("p.pal"), {0x112233}));
  QString step = form.tr("Open palette file");
  if (language == QLatin1String("fr") || language == QLatin1String("es")) step[0] = step[0].toLower();
  QVERIFY2(child<QToolButton>(form, "undoButton")->text().contains(step),
           qPrintable(child<QToolButton>(form, "undoButton")->text()));
  // The Readability window's ratios and Make legible's ΔE with the language's decimal sign.
  form.showReadability();
  auto* readability = form.findChild<ReadabilityWindow*>();
  auto* pairs = child<QTableWidget>(*readability, "pairTable");
  QVERIFY2(pairs->item(0, 3)->text().contains(ratio.mid(1, 1)), qPrintable(pairs->item(0, 3)->text()));
  MakeLegibleDialog legible(form.document(), readability->pairs(), readability);
  child<QCheckBox>(legible, "partialBox")->setChecked(true);  // the black slot needs changes
  auto* changes = child<QTableWidget>(legible, "changeTable");
  QVERIFY(changes->rowCount() > 0);
  QVERIFY2(changes->item(0, 3)->text().contains(deltaE.mid(1, 1)), qPrintable(changes->item(0, 3)->text()));
}

QTEST_MAIN(TranslationsWindowTest)
#include "translations_window_test.moc"
