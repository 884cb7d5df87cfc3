#pragma once
// Answers a real Qt dialog as a user would, without polling: the answer is queued the moment the
// dialog it was made for is shown, so it runs inside that dialog's own event loop. Any other
// dialog is left alone; whether the awaited one came is checked afterwards.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

namespace swatchcraft {

template <class Dialog>
class DialogAnswer final : public QObject {
 public:
  // `answer` runs on the first modal Dialog shown from now on for which `which` holds; with
  // `every`, on each such dialog while this lives.
  explicit DialogAnswer(std::function<void(Dialog*)> answer, std::function<bool(Dialog*)> which = {},
                        bool every = false)
      : answer_(std::move(answer)), which_(std::move(which)), every_(every) {
    qApp->installEventFilter(this);
  }
  ~DialogAnswer() override { qApp->removeEventFilter(this); }
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;

  bool Answered() const { return *answered_ > 0; }
  int Count() const { return *answered_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<Dialog*>(watched);
    if (!dialog || !dialog->isWindow() || !dialog->isModal() || (which_ && !which_(dialog))) return false;
    if (!every_) qApp->removeEventFilter(this);
    // Queued: show() has not returned yet; the dialog's exec() loop runs the answer.
    QMetaObject::invokeMethod(
        dialog,
        [answer = answer_, answered = answered_, d = QPointer<Dialog>(dialog)] {
          if (!d) return;
          ++*answered;
          answer(d);
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  std::function<void(Dialog*)> answer_;
  std::function<bool(Dialog*)> which_;
  bool every_ = false;
  std::shared_ptr<int> answered_ = std::make_shared<int>(0);  // outlives this when need be
};

}  // namespace swatchcraft
