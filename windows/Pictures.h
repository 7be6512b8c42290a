// The program's embedded pictures, in their 2x versions on high-DPI screens.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace tarvolin {

// Loads the picture `resource` (such as ":/BITMAP0"); for a device pixel ratio above 1 the
// "@2x" version is taken when there is one, so the picture keeps its size and stays crisp.
QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio);

// A picture decoded the first time it is drawn, so pictures never shown cost neither time
// nor memory.
class LazyPicture {
public:
    LazyPicture(QString resource, qreal devicePixelRatio) : resource_(std::move(resource)), ratio_(devicePixelRatio) {}
    const QPixmap& pixmap() const;

private:
    QString resource_;
    qreal ratio_;
    mutable QPixmap pixmap_;
};

// A picture label for a picture made at the label's size. It copies the picture into the
// window one rectangle at a time: QLabel draws it through a clip of several rectangles
// wherever an opaque panel lies above it, and Qt blends such a draw on its pool of painting
// threads, which this single-threaded program would otherwise start at its first paint.
// It has no meta-object of its own, so it still shows as a QLabel.
class PictureLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvolin
