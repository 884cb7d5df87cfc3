// Gradients over the selected run: in RGB (the designed one), by hue and in OKLab. The blends
// themselves are the grid library's; the document records each as one step.

#include "app/main_window.h"

namespace swatchcraft {

void MainWindow::gradientFill() { document_->gradient(tr("Gradient"), GradientMode::Rgb); }

void MainWindow::gradientByHue() { document_->gradient(tr("Gradient by hue"), GradientMode::Hue); }

void MainWindow::gradientInOklab() { document_->gradient(tr("Gradient in OKLab"), GradientMode::Oklab); }

}  // namespace swatchcraft
