// A lowered panel with a caption: the word panel, the score, the statistics and the message line.
#pragma once

#include <QString>
#include <QWidget>

namespace tarvolin {

class TPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit TPanel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    // The caption is drawn in the widget's font and its foreground colour (WindowText).
    // Where the caption sits; centred both ways unless changed. A caption too long is clipped.
    void setCaptionAlignment(Qt::Alignment alignment);
    Qt::Alignment captionAlignment() const { return alignment_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

}  // namespace tarvolin
