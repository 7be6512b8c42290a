// The percentage bar: a white field in a black border, filled in navy, the value drawn inverted.
#pragma once

#include <QWidget>

namespace tarvolin {

class Gauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int progress READ progress WRITE setProgress)
public:
    explicit Gauge(QWidget* parent = nullptr);

    // The value 0..100; values outside are clamped.
    void setProgress(int percent);
    int progress() const { return progress_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int progress_ = 0;
};

}  // namespace tarvolin
