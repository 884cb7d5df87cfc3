// The icons the desktop's icon theme gets: make_icons draws every size with the drawing the
// window's own icon comes from, and its SVG shows the same picture as the largest PNG.

#include "icon_art/icon_art.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace swatchcraft;

class IconThemeTest : public QObject {
  Q_OBJECT

 private slots:
  void everySizeAndTheSvgComeFromTheSameDrawing() {
    QTemporaryDir folder;
    QProcess tool;
    tool.start(QStringLiteral(MAKE_ICONS_PATH), {folder.path(), QStringLiteral("org.example.Icon")});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);

    for (int size : ProgramIconSizes) {
      const QImage stored(folder.filePath(QStringLiteral("%1x%1/apps/org.example.Icon.png").arg(size)));
      QCOMPARE(stored.size(), QSize(size, size));
      const QImage drawn = DrawProgramIcon(size);
      QVERIFY2(stored.convertToFormat(drawn.format()) == drawn, qPrintable(QString::number(size)));
    }
    // Swatches that do not fill their tiles would show the theme's background in every cell.
    const QImage big = DrawProgramIcon(256);
    QCOMPARE(qAlpha(big.pixel(40, 40)), 255);
    QCOMPARE(qAlpha(big.pixel(128, 128)), 255);

    QSvgRenderer svg(folder.filePath(QStringLiteral("scalable/apps/org.example.Icon.svg")));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 256, 256));
    QImage rendered(256, 256, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    svg.render(&painter);
    painter.end();
    QCOMPARE(rendered, big);
  }

  void toolRefusesWrongUse() {
    QProcess tool;
    tool.start(QStringLiteral(MAKE_ICONS_PATH), {QStringLiteral("only-one-argument")});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 2);
    // A folder that cannot be made: exit 1, said on standard error.
    tool.start(QStringLiteral(MAKE_ICONS_PATH), {QStringLiteral("/proc/no-such-place"), QStringLiteral("x")});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardError().contains("cannot write"));
  }
};

QTEST_MAIN(IconThemeTest)
#include "icon_theme_test.moc"
