// A lowered panel with a caption: the word panel, the score, the statistics and the message line.
#pragma once

#include <QString>
#include <QWidget>

namespace tarvolin {

class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit Panel(QWidget* parent = nullptr);

    // The caption is drawn centred both ways, in the widget's font and its foreground colour
    // (WindowText). A caption too long is clipped.
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // What a screen reader reads for the panel, when it is more than the caption: the word
    // panel's word spelled out, then its used letters.
    void setSpokenText(const QString& text, const QString& detail);
    QString spokenText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QString spokenText_;
    QString spokenDetail_;
};

}  // namespace tarvolin
