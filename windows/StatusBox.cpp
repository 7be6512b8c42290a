// The status box's drawing of the gallows pictures.
#include "windows/StatusBox.h"

#include <QAccessible>
#include <QPainter>

namespace tarvolin {

TStatusBox::TStatusBox(QWidget* parent) : QWidget(parent) {}

void TStatusBox::setPictures(std::vector<LazyPicture> pictures)
{
    pictures_ = std::move(pictures);
    update();
}

void TStatusBox::showStage(int stage)
{
    const bool changed = stage != stage_;
    stage_ = stage;
    update();
    // The box is named by the number of misses its picture shows.
    if (changed) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

void TStatusBox::paintEvent(QPaintEvent*)
{
    verf();
}

void TStatusBox::verf()
{
    if (stage_ < 0 || stage_ >= static_cast<int>(pictures_.size())) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pictures_[static_cast<std::size_t>(stage_)].pixmap());
}

}  // namespace tarvolin
