// Lines of text read one at a time from the keyboard, drawing nothing but the focus frame: a
// screen reader speaks and brailles the line at the caret, which the arrow keys move. They lie
// over the control that shows what they say, which the frame surrounds while they have the focus.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace tarvolin {

class ReadingLines : public QWidget {
    Q_OBJECT
public:
    explicit ReadingLines(QWidget* parent = nullptr);

    // The lines to read; the caret goes back to the first.
    void setLines(const QStringList& lines);
    // The lines joined by line breaks, and where in it the caret's line begins.
    QString text() const { return lines_.join(u'\n'); }
    int caret() const;

protected:
    // Up and Down move the caret a line, Page Up and Home to the first, Page Down and End to the
    // last; every other key goes to the window.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void moveTo(qsizetype line);

    QStringList lines_;
    qsizetype line_ = 0;
};

}  // namespace tarvolin
