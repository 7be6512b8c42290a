// Lines of text read one at a time from the keyboard, drawing nothing.
#include "windows/ReadingLines.h"

#include "windows/FocusStyle.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace tarvolin {

ReadingLines::ReadingLines(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReadingLines::setLines(const QStringList& lines)
{
    const QString before = text();
    lines_ = lines;
    line_ = 0;
    if (before == text()) return;
    QAccessibleTextUpdateEvent changed(this, 0, before, text());
    QAccessible::updateAccessibility(&changed);
}

int ReadingLines::caret() const
{
    int offset = 0;
    for (qsizetype line = 0; line < line_; ++line) offset += static_cast<int>(lines_[line].size()) + 1;
    return offset;
}

void ReadingLines::keyPressEvent(QKeyEvent* event)
{
    const qsizetype last = std::max<qsizetype>(lines_.size() - 1, 0);
    switch (event->key()) {
    case Qt::Key_Up: moveTo(std::max<qsizetype>(line_ - 1, 0)); break;
    case Qt::Key_Down: moveTo(std::min(line_ + 1, last)); break;
    case Qt::Key_Home:
    case Qt::Key_PageUp: moveTo(0); break;
    case Qt::Key_End:
    case Qt::Key_PageDown: moveTo(last); break;
    default: QWidget::keyPressEvent(event); return;
    }
}

void ReadingLines::paintEvent(QPaintEvent*)
{
    if (!ShowsFocus(*this)) return;
    QPainter painter(this);
    DrawFocusFrame(painter, rect(), palette());
}

void ReadingLines::moveTo(qsizetype line)
{
    line_ = line;
    // Told even when the caret stays, at the first or last line, for a screen reader that reads
    // the line again then.
    QAccessibleTextCursorEvent moved(this, caret());
    QAccessible::updateAccessibility(&moved);
}

}  // namespace tarvolin
