// A lowered panel with a caption: the word panel, the score, the statistics and the message line.
#include "windows/Panel.h"

#include "windows/Bevel.h"
#include "windows/FocusStyle.h"

#include <QAccessible>
#include <QPainter>

namespace tarvolin {

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setCaption(const QString& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    update();
    // Screen readers read the caption as the panel's name.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void Panel::setSpokenText(const QString& text, const QString& detail)
{
    if (text == spokenText_ && detail == spokenDetail_) return;
    spokenText_ = text;
    spokenDetail_ = detail;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString Panel::spokenText() const
{
    return spokenDetail_.isEmpty() ? spokenText_ : spokenText_ + QStringLiteral(". ") + spokenDetail_;
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    Bevel::DrawLoweredOutline(painter, rect(), palette());

    // A caption wider than the panel is cut at its edges, never shortened with an ellipsis.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    // The word panel holds the focus for most of a game: inside its outline, the frame shows it.
    if (ShowsFocus(*this)) DrawFocusFrame(painter, inside, palette());
    painter.setClipRect(inside);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace tarvolin
