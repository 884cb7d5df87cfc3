// What the window tells the user: a line in the status bar after each file command, and the
// tip over a swatch.

#include "app/fmain.h"

#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>

namespace swatchcraft {
namespace {

// The bar shows the palette DLL's full path again a few seconds later; the name is enough here.
QString NameOf(const QString& fileName) { return QFileInfo(fileName).fileName(); }

QString Counted(int count, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QString TwoHex(unsigned value) { return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

void TFormMain::CreateFeedbackLine() {
  // A second label in the panel's place, so that the text does not move when it gives way.
  StatusFeedback = new QLabel(StatusBar1);
  StatusFeedback->setObjectName(QStringLiteral("StatusBar1Feedback"));
  StatusFeedback->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  StatusBar1->addWidget(StatusFeedback, 1);
  StatusFeedback->hide();
  feedbackTimer_ = new QTimer(this);
  feedbackTimer_->setSingleShot(true);
  feedbackTimer_->setInterval(5000);
  feedbackTimer_->setTimerType(Qt::PreciseTimer);  // a coarse timer may end it up to 5 % early
  connect(feedbackTimer_, &QTimer::timeout, this, [this] {
    StatusFeedback->hide();
    StatusText->show();
  });
}

void TFormMain::ShowFeedback(const QString& text) {
  StatusFeedback->setText(text);
  StatusText->hide();
  StatusFeedback->show();
  feedbackTimer_->start();
}

void TFormMain::SetStatusPath(const QString& path) { StatusText->setText(path); }

QString TFormMain::StatusBarText() const { return feedbackTimer_->isActive() ? StatusFeedback->text() : StatusText->text(); }

void TFormMain::ReportColoursRead(const QString& fileName, int count, const QString& more) {
  const QString read = QStringLiteral("Read %1 from %2 into slot %3").arg(Counted(count, "colour", "colours"), NameOf(fileName)).arg(CurrPal());
  ShowFeedback(more.isEmpty() ? read : read + QStringLiteral(". ") + more);
}

void TFormMain::ReportPalettesRead(const QString& fileName, int count) {
  ShowFeedback(QStringLiteral("Read %1 from %2").arg(Counted(count, "palette", "palettes"), NameOf(fileName)));
}

void TFormMain::ReportNoPalettes(const QString& fileName) {
  ShowFeedback(QStringLiteral("No palettes found in %1").arg(NameOf(fileName)));
}

void TFormMain::ReportPatched(const QString& fileName, int count) {
  ShowFeedback(QStringLiteral("Patched %1 into %2").arg(Counted(count, "palette", "palettes"), NameOf(fileName)));
}

void TFormMain::ReportSaved(const QString& fileName) {
  ShowFeedback(QStringLiteral("Saved slot %1 to %2").arg(CurrPal()).arg(NameOf(fileName)));
}

QString TFormMain::RxDrawGrid1ToolTip(int col, int row) const {
  const int i = row * GridSide + col;
  const ColorEntry e = Ws.Palettes[static_cast<std::size_t>(CurrPal() - 1)][static_cast<std::size_t>(i)];
  QString text = QStringLiteral("Index %1 (%2), #%3%4%5").arg(TwoHex(static_cast<unsigned>(i))).arg(i).arg(TwoHex(e), TwoHex(e >> 8), TwoHex(e >> 16));
  const std::string& comment = Ws.Comments[static_cast<std::size_t>(i)];
  if (!comment.empty()) text += QLatin1Char('\n') + QString::fromStdString(comment);
  // As plain text: a comment holding markup shows as typed.
  return Qt::convertFromPlainText(text);
}

}  // namespace swatchcraft
